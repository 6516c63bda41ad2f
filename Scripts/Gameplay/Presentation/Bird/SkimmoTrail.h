#pragma once

#include "Platform/Render/Particles/ParticleSystem.h"
#include "Platform/Render/TrailRenderer.h"

namespace pw {

class SkimmoNetworkBird;

/// On the root of a template in Assets/Templates/Trails, with one ribbon and one or more particle systems.
/// It needs no bird: a menu moves its object about on a `RenderItem`.
class SkimmoTrail : public Component {
    Q_OBJECT
    Q_PROPERTY(QString previewOverrideTexture MEMBER PreviewOverrideTexture)
    Q_PROPERTY(bool matchesParticleRotationToVelocity MEMBER ShouldMatchParticleStartRotationToBirdVelocity)
    Q_PROPERTY(bool rotatesWithVelocity MEMBER ShouldRotateWithBirdVelocity)

public:
    /// A picture that menus show in place of the live trail; mostly empty.
    String PreviewOverrideTexture;
    /// Turns each new particle of the first system so that the top of its picture points the way the bird flies.
    bool ShouldMatchParticleStartRotationToBirdVelocity = false;
    /// Turns the object so that its y axis points back along the bird's path.
    bool ShouldRotateWithBirdVelocity = false;

    TrailRenderer& Ribbon() const { return Require<TrailRenderer>(); }
    /// The first system. Playing, pausing, clearing and simulating it act on the others too.
    ParticleSystem& Particles() const { return Require<ParticleSystem>(); }

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha);

    void Play();
    void Pause();
    void Clear();
    /// Takes the renderers' present colours as those of an opaque trail.
    void Refresh();
    void LinkToBird(SkimmoNetworkBird& networkBird);
    /// Applies the two rotation switches. A trail that is linked to a bird does so every frame.
    void FaceAlong(Vec2 velocity);

protected:
    void OnCreated() override { Refresh(); }
    void OnLateFrameUpdate() override;

private:
    struct OriginalColor {
        Ref<Renderer> Target;
        Color Value;
    };

    std::vector<OriginalColor> _originalColors;
    Ref<SkimmoNetworkBird> _networkBird;
    float _alpha = 1;
};

} // namespace pw
