#pragma once

#include "Platform/Physics/Sensor2D.h"
#include "Platform/Scene/Template.h"
#include "Scripts/Gameplay/Presentation/Bird/BirdSmoothing.h"
#include "Scripts/Gameplay/Presentation/Bird/VisualBird.h"

#include <optional>

namespace pw {

class ClientBirdCosmeticsManager;
class Label;
class ParticleSystem;
class SpriteRenderer;
class SkimmoClientSFX;
class SkimmoNetworkGameManager;
struct FlapInput;
struct SimulatedCollision;
struct SkimmoBirdTickRecord;

/// Decides each frame where a simulated bird is drawn, and in which state.
///
/// The local player's bird, and every bird on the host, is drawn at the present tick. A guest draws the others from
/// the tick records, a buffer of ticks in the past, so that their inputs have mostly arrived by then. For one that is
/// later still, it asks for a look-ahead and glides along that path.
///
/// Positions are the simulation's; only the object itself is lifted. `.Smoothing` holds the buffer and the jobs.
class SkimmoClientBird : public VisualBird {
    Q_OBJECT
    Q_PROPERTY(pw::SkimmoClientSFX* clientSfx MEMBER _clientSfx REQUIRED)
    Q_PROPERTY(pw::ParticleSystem* glideParticleSystem MEMBER _glideParticleSystem REQUIRED)
    Q_PROPERTY(pw::ParticleSystem* droppingTransitionParticleSystem MEMBER _droppingTransitionParticleSystem REQUIRED)
    Q_PROPERTY(QString inCupParticles MEMBER _inCupParticles REQUIRED)
    Q_PROPERTY(QString inCupSwishParticles MEMBER _inCupSwishParticles REQUIRED)
    /// Markers for watching the smoothing at work, shown with the development option `--debug-smoothing`.
    Q_PROPERTY(pw::SpriteRenderer* debugSmoothingCircle MEMBER _debugSmoothingCircle)
    Q_PROPERTY(pw::SpriteRenderer* debugPhysicsCircle MEMBER _debugPhysicsCircle)
    Q_PROPERTY(pw::SpriteRenderer* debugTickPositionCircle MEMBER _debugTickPositionCircle)
    Q_MOC_INCLUDE("Platform/Render/Particles/ParticleSystem.h")
    Q_MOC_INCLUDE("Platform/Render/SpriteRenderer.h")
    Q_MOC_INCLUDE("Scripts/Gameplay/Presentation/Bird/SkimmoClientSFX.h")

public:
    /// Which rule placed the bird in the last frame.
    enum class SmoothingType { PREDICTIVE, FRAME_BY_FRAME, STUCK, NONE };

    static constexpr int DefaultRendererBufferTicks = 60;
    /// In seconds.
    static constexpr float ParticleSpamCooldown = 0.5f;
    /// How long a bird stays hidden while the peers come to agree on where it is.
    static constexpr int RemotePlayerFigureYourselfOutTicks = 150;
    static constexpr float LikelyWarpDistance = 10;

    void SetupClientBird(SkimmoNetworkBird& networkBird) override;
    /// A drowned bird is; one that died otherwise, has finished or is being moved is not.
    bool IsVisible() const override { return IsVisibleIn(_lastRenderedGameState); }

    /// None before the setup.
    SkimmoNetworkBird* NetworkBird() const { return _networkBird.Get(); }
    /// With which the drawn tick began, so before any bump in it.
    Vec2 CurrentPhysicsVelocity() const { return _currentPhysicsVelocity; }
    /// Over the last frame in which time passed.
    Vec2 RenderedVelocity() const { return _renderedVelocity; }
    /// How many ticks in the past it is drawn.
    int RendererBufferTicks() const { return _rendererBufferTicks; }
    SmoothingType LastRenderedSmoothingType() const { return _lastRenderedSmoothingType; }

protected:
    void OnCreated() override;
    void OnFrameUpdate() override;

private:
    /// The bird as of the tick that is to be drawn.
    struct DrawnTick {
        int Tick = 0;
        Vec2 Position;
        Vec2 Velocity;
        GameState Flags = GameState::UNDEFINED;
        FlightState Flight = FlightState::NOMINAL;
        ControlDirection Facing = ControlDirection::LEFT;
        int StuckTo = 0;
    };

    struct QueuedPrediction {
        int InputTick = 0;
        int EndTick = 0;
    };

    static constexpr float TargetPredictiveCorrectionSmoothTime = 0.5f;
    static constexpr float TargetFrameByFrameCorrectionSmoothTime = 0.25f;
    static constexpr float MinFrameByFrameSmoothingTime = 0.15f;
    static constexpr float MinFrameByFrameSmoothingDistance = 0.5f;

    void ProcessPositionalSmoothing();
    void UpdateDebugVisualizations();
    DrawnTick ReadDrawnTick() const;
    const SkimmoBirdTickRecord* RecordAt(int tick) const;
    void WarnOfMissingRecord(int tick) const;
    void ShowStuckState(int terrainId);
    bool TakeDueWarps(int tick);
    bool IsFiguringItselfOut() const { return _currentRealtimeTick < _hopefullyFiguredOutTick; }
    void KeepHidingWhileJumping(Vec2 target);
    void ShowGameState(GameState state);
    bool IsVisibleIn(GameState state) const;
    void DoWarp(Vec2 targetPosition);
    void Place(Vec2 position);
    int LocalTick() const;

    void OnStateFlagChanged(GameState changedFlag, GameState newState);
    void OnNetworkBirdWasKilled(DeathCause cause, int tick);
    void OnNetworkBirdEnteredCup(int flapCount, bool isSwish);
    void OnHoleLoaded(SceneObject& level);
    void OnControllingPlayerChanged();
    void OnFlightStateChanged(FlightState oldState, FlightState newState);

    void OnSkimmoNetworkTick();
    int TargetRendererBufferTicks() const;
    bool TryShiftJobs(double seconds);
    bool IsDrawnFromRecords() const;
    bool IsOnMovingTerrain() const;
    void FollowTicks(const DrawnTick& drawn);
    Vec2 SmoothedPosition(Vec2 target);
    std::optional<Vec2> RunSmoothingJobs(Vec2 target);
    std::optional<Vec2> Chase(Vec2 target, float elapsed);
    int PredictionTicks() const;
    void OnRemotePlayerInputReceived(const FlapInput& input);
    void OnRemotePlayerInputCorrected(const FlapInput& newInput, const FlapInput& oldInput, int ticksLate);
    void OnBirdSimulationComplete(int tick, const SkimmoBirdTickRecord& endSimTickRecord,
                                  const std::vector<SimulatedCollision>& collisions);
    void OnContactBegin(Collider2D& other, const ContactPoint2D& contact);

    Ref<SkimmoClientSFX> _clientSfx;
    Ref<ParticleSystem> _glideParticleSystem;
    Ref<ParticleSystem> _droppingTransitionParticleSystem;
    Template _inCupParticles;
    Template _inCupSwishParticles;

    Ref<ClientBirdCosmeticsManager> _clientBirdCosmeticsManager;
    Ref<SkimmoNetworkBird> _networkBird;
    Ref<SkimmoNetworkGameManager> _game;
    bool _isLocalPlayer = false;

    int _currentRealtimeTick = 0;
    int _hopefullyFiguredOutTick = std::numeric_limits<int>::max();
    int _rendererBufferTicks = DefaultRendererBufferTicks;
    bool _drainRendererBuffer = false;
    std::optional<QueuedPrediction> _queuedPrediction;
    /// In the order in which they run.
    std::vector<SmoothingJob> _smoothingJobs;
    TickInterpolator _path;
    int _ticksSinceLastFrame = 0;
    std::optional<Sensor2D> _terrainSensor;

    std::vector<int> _queuedWarpTicks;
    std::optional<int> _lastShownWarpTick;
    DeathCause _queuedBirdDeathCause = DeathCause::BOUNDARY;

    double _lastRenderedTime = 0;
    Vec2 _lastRenderedPosition;
    GameState _lastRenderedGameState = GameState::UNDEFINED;
    int _lastRenderedStuckTo = 0;
    Vec2 _renderedVelocity;
    Vec2 _currentPhysicsVelocity;
    double _lastGlideParticleTime = 0;
    double _lastDroppingParticleTime = 0;

    bool _isShowingDebugVisualizations = false;
    SmoothingType _lastRenderedSmoothingType = SmoothingType::NONE;
    int _lastRenderedTick = 0;
    /// By how many ticks the buffer changed on the last tick.
    int _rendererBufferModificationLastTick = 0;
    Vec2 _lastRenderedTickEndPosition;
    /// Where the running job leads, or none; and whether the last one has finished.
    std::optional<Vec2> _debugSmoothingTargetPosition;
    bool _debugTargetIsGreen = false;
    Ref<SpriteRenderer> _debugSmoothingCircle;
    Ref<SpriteRenderer> _debugPhysicsCircle;
    Ref<SpriteRenderer> _debugTickPositionCircle;
    /// Found below its object, in the bird's overlay, when it is first shown.
    Ref<Label> _rendererBufferIndicator;
};

} // namespace pw
