#pragma once

#include "Platform/Render/Ramp.h"
#include "Platform/Render/Renderer.h"

namespace pw {

/// A value picked at random for each particle. In QML: `Qt.point(min, max)`.
struct RandomRange {
    float Min = 0;
    float Max = 0;

    constexpr RandomRange(float value = 0) : Min(value), Max(value) {}
    constexpr RandomRange(float min, float max) : Min(min), Max(max) {}
    RandomRange(QPointF range) : Min(float(range.x())), Max(float(range.y())) {}
    operator QPointF() const { return {Min, Max}; }
    bool operator==(const QPointF& range) const { return Vec2(Min, Max) == range; }

    float Pick() const;
};

struct Particle {
    Vec2 Position;
    Vec2 Velocity;
    float Age = 0;
    float Lifetime = 1;
    float Size = 1;
    float Rotation = 0;
    float Spin = 0;
    /// From 0 to 1, fixed at birth: picks its frame and the phase of its sway.
    float Seed = 0;
    Color Tint;
};

/// Emits, moves and draws copies of its texture. Lengths are its object's units, angles are degrees anticlockwise.
class ParticleSystem : public Renderer {
    Q_OBJECT
    Q_PROPERTY(bool playOnEnable MEMBER PlaysOnEnable)
    Q_PROPERTY(bool looping MEMBER IsLooping)
    Q_PROPERTY(bool prewarm MEMBER Prewarms)
    Q_PROPERTY(float duration MEMBER Duration)
    Q_PROPERTY(bool emissionEnabled MEMBER IsEmissionEnabled)
    Q_PROPERTY(float rate MEMBER RateOverTime)
    Q_PROPERTY(float rateOverDistance MEMBER RateOverDistance)
    Q_PROPERTY(int burst MEMBER Burst)
    Q_PROPERTY(int maxParticles MEMBER MaxParticles)
    Q_PROPERTY(QPointF shapeOffset MEMBER ShapeOffset)
    Q_PROPERTY(QPointF shapeSize MEMBER ShapeSize)
    Q_PROPERTY(QPointF shapeRadius MEMBER ShapeRadius)
    Q_PROPERTY(QPointF direction MEMBER Direction)
    Q_PROPERTY(QPointF lifetime MEMBER StartLifetime)
    Q_PROPERTY(QPointF speed MEMBER StartSpeed)
    Q_PROPERTY(QPointF size MEMBER StartSize)
    Q_PROPERTY(QPointF rotation MEMBER StartRotation)
    Q_PROPERTY(QPointF spin MEMBER StartSpin)
    Q_PROPERTY(QStringList startColors MEMBER StartColors)
    Q_PROPERTY(float inheritVelocity MEMBER InheritVelocity)
    Q_PROPERTY(QPointF acceleration MEMBER Acceleration)
    Q_PROPERTY(float drag MEMBER Drag)
    Q_PROPERTY(float sway MEMBER Sway)
    Q_PROPERTY(QList<qreal> sizeOverLifetime MEMBER SizeOverLifetime)
    Q_PROPERTY(QList<qreal> alphaOverLifetime MEMBER AlphaOverLifetime)
    Q_PROPERTY(QStringList colorOverLifetime MEMBER ColorOverLifetime)
    Q_PROPERTY(bool alignToVelocity MEMBER AlignsToVelocity)
    Q_PROPERTY(float stretch MEMBER Stretch)
    Q_PROPERTY(int frames MEMBER Frames)
    Q_PROPERTY(bool local MEMBER IsLocal)

public:
    /// These four also act on the systems on the same object and below it.
    /// Resumes after a pause; otherwise starts from the beginning, unless it is looping already.
    void Play();
    /// Ends the emission; the particles live out their time.
    void Stop();
    void Pause();
    void Clear();
    /// Moves this system and those below it on by hand, paused or not.
    void Simulate(float seconds);

    void Emit(int count);

    bool IsPlaying() const { return !_isPaused && (_isEmitting || !Particles.empty()); }
    bool IsEmitting() const { return !_isPaused && _isEmitting; }
    bool IsPaused() const { return _isPaused; }

    void Draw(DrawList& list) override;

    /// In its object's space if `IsLocal`, or else in its stage's. Oldest first.
    std::vector<Particle> Particles;

    bool PlaysOnEnable = true;
    bool IsLooping = true;
    /// Starts as if it had been running for a lifetime.
    bool Prewarms = false;
    float Duration = 1;
    bool IsEmissionEnabled = true;
    float RateOverTime = 0;
    float RateOverDistance = 0;
    /// Emitted at the start of each `Duration`.
    int Burst = 0;
    int MaxParticles = 400;

    /// A particle is born anywhere in the box, then moved by the radius along its direction.
    Vec2 ShapeOffset;
    Vec2 ShapeSize;
    RandomRange ShapeRadius;
    RandomRange Direction{0, 360};

    RandomRange StartLifetime{1};
    RandomRange StartSpeed;
    /// Its width; the height follows from the texture.
    RandomRange StartSize{1};
    RandomRange StartRotation;
    RandomRange StartSpin;
    /// Each particle takes one of these.
    ColorRamp StartColors;
    /// The share of the object's own velocity that a new particle takes.
    float InheritVelocity = 0;

    Vec2 Acceleration;
    /// The rate at which speed decays, per second.
    float Drag = 0;
    /// How far a particle swings from side to side.
    float Sway = 0;
    Ramp SizeOverLifetime;
    Ramp AlphaOverLifetime;
    ColorRamp ColorOverLifetime;
    /// Turns the texture's right-hand side along the velocity, and lengthens it by `Stretch` seconds of travel.
    bool AlignsToVelocity = false;
    float Stretch = 0;
    /// The texture is a row of this many pictures, of which each particle shows one.
    int Frames = 1;
    /// The particles move with the object, rather than stay where they were born.
    bool IsLocal = false;

protected:
    void OnEnabled() override;
    void OnLateFrameUpdate() override;

private:
    void Start();
    void Advance(float seconds);
    void RunEmission(float seconds, const Affine& emitter);
    void Spawn(const Affine& emitter, float age);
    void Move(Particle& particle, float seconds, float scale) const;
    Affine Emitter() const { return IsLocal ? Affine() : LocalToStage(); }

    bool _isEmitting = false;
    bool _isPaused = false;
    bool _owesBurst = false;
    bool _owesPrewarm = false;
    float _time = 0;
    float _owedParticles = 0;
    std::optional<Vec2> _lastOrigin;
    Vec2 _emitterVelocity;
};

} // namespace pw
