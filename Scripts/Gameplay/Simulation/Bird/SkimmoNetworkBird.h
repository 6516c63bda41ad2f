#pragma once

#include "Platform/Net/NetworkReference.h"
#include "Platform/Net/NetworkVariable.h"
#include "Platform/Net/Rpc.h"
#include "Platform/Physics/Collider2D.h"
#include "Platform/Physics/RigidBody2D.h"
#include "Scripts/DataManagement/Birds/SkimmoBirdDetails.h"
#include "Scripts/Gameplay/Simulation/Bird/FlapInputQueue.h"
#include "Scripts/Gameplay/Simulation/Bird/SkimmoBallPhysicsData.h"
#include "Scripts/Gameplay/Simulation/Loop/SkimmoGameTickRecord.h"

namespace pw {

class GravityFieldNode;
class IClientBird;
class PuttingGreenNode;
class SkimmoNetworkGameManager;
class SkimmoNetworkPlayer;

/// A bump that a bird had during a look-ahead, with the bird as it was just before.
struct SimulatedCollision {
    int Tick = 0;
    SkimmoBirdTickRecord Record;
};

/// What no record holds of a bird's body, as every tick sets it again.
struct BirdBodyState {
    BodyType2D Type = BodyType2D::Kinematic;
    float GravityScale = 0;
};

/// One player's bird as the tick loop simulates it. Every peer steps every bird with the same code; only the server
/// decides on respawns, penalties and the cup. It is never drawn: each client gives it an avatar.
///
/// The bodies are split by duty: `.Flight`, `.Input`, `.Hazards` (with contacts and the cup), `.Reposition` (with
/// sticking) and `.Rollback`.
class SkimmoNetworkBird : public NetworkComponent, private IContactListener {
    Q_OBJECT

public:
    using GameState = pw::GameState;
    using FlightState = pw::FlightState;
    using ControlDirection = pw::ControlDirection;

    /// An input later than this is dropped rather than moved.
    static constexpr float LateFlapDiscardThresholdSeconds = 0.125f;
    /// As the tick of a reposition.
    static constexpr int NextTick = -1;

    NetworkVariable<NetworkReference<SkimmoNetworkPlayer>> ControllingPlayerReference{this,
                                                                                      "ControllingPlayerReference"};
    NetworkVariable<SkimmoBirdDetails> BirdDetails{this, "BirdDetails"};
    NetworkVariable<int> BirdColourPalleteId{this, "BirdColourPalleteId"};

    /// The zones that the bird is in, kept by those zones.
    std::vector<GravityFieldNode*> InGravityFields;
    std::vector<PuttingGreenNode*> InPuttingGreens;

    // Raised once for each thing that happens.
    Event<> BirdSpawnedEvent;
    Event<> BirdDespawnedEvent;
    Event<> PlayerLobbyNameChanged;
    Event<const FlapInput&> LocalPlayerInputReceivedEvent;
    Event<const FlapInput&> RemotePlayerInputReceivedEvent;
    /// The server moved or dropped one of this client's inputs: as fixed up, as sent, and how many ticks late it was.
    Event<const FlapInput&, const FlapInput&, int> RemotePlayerInputCorrectedEvent;
    Event<DeathCause, int> BirdWasKilledEvent;
    /// The flap count, and whether it was a swish.
    Event<int, bool> BirdEnteredCupEvent;
    /// On the server only.
    Event<> BirdEnteredGhostHole;
    /// The local player's bird hit something solid at this velocity. The camera shakes on it.
    Event<Vec2> LocalBirdImpactEvent;
    /// A look-ahead that this bird asked for has reached its last tick.
    Event<int, const SkimmoBirdTickRecord&, const std::vector<SimulatedCollision>&> BirdSimulationCompleteEvent;

    // Raised again by a replay, but not by a look-ahead.
    Event<> BirdFlappedEvent;
    /// The flag that changed, and all the flags now.
    Event<GameState, GameState> BirdStateFlagChangedEvent;
    Event<bool> BirdStuckChangedEvent;

    // Raised by replays and look-aheads alike.
    /// The last good position, and the exit.
    Event<const SkimmoBirdPosition&, const SkimmoBirdPosition&> BirdTraversedPortalEvent;
    /// The glide's length in seconds.
    Event<float> BirdGlideFinishedEvent;
    Event<> BirdStartDiveBombEvent;
    /// "FlapCount", "CurrentFlightState" or "FacingDirection".
    Event<std::string_view> PropertyChanged;

    const SkimmoBallPhysicsData& SkimmoBallData() const { return _skimmoBallData; }
    RigidBody2D& BirdRigidBody() const { return *_body; }
    CircleCollider2D& BirdCollider() const { return *_collider; }
    /// None on a peer that draws nothing.
    SceneObject* BirdAvatar() const { return _birdAvatar.Get(); }
    IClientBird* ClientBird() const;

    /// None while its player is away.
    SkimmoNetworkPlayer* ControllingPlayer() const;
    /// `NoClientId` while its player is away.
    ClientId ControllingPlayerId() const;
    bool IsLocalPlayersBird() const;
    const std::string& DisplayName() const { return BirdDetails.Value().DisplayName; }

    /// Server only.
    void LinkBirdToPlayer(SkimmoNetworkPlayer& player);
    void UnlinkBirdFromPlayer();
    void ChangeLobbyDisplayName(const std::string& alias);

    GameState GameStateBitmask() const { return _gameStateFlags; }
    /// True when all of them are.
    bool IsStateFlagSet(GameState flagToCheck) const { return HasAll(_gameStateFlags, flagToCheck); }
    void SetStateFlagsToState(GameState newFlags);
    void SetStateFlag(GameState flags) { SetStateFlagsToState(_gameStateFlags | flags); }
    void UnsetStateFlag(GameState flags) { SetStateFlagsToState(_gameStateFlags & ~flags); }
    void ClearStateFlags() { SetStateFlagsToState(GameState::UNDEFINED); }

    int FlapCount() const { return _flapCount; }
    /// These two do nothing on a guest, which follows the server's count.
    void ResetFlapCount();
    void DoStrokePenalty();

    FlightState CurrentFlightState() const { return _currentFlightState; }
    ControlDirection FacingDirection() const { return _facingDirection; }
    /// As of the last flight step, which comes before the tick's physics.
    const SkimmoBirdPosition& CurrentPosition() const { return _currentPosition; }
    /// The velocity with which this tick began.
    Vec2 LastVelocity() const { return _lastVelocity; }
    bool IsFacingBackwards() const;
    bool IsInGravityField() const { return !InGravityFields.empty(); }
    bool IsOnGreen() const { return !InPuttingGreens.empty(); }
    bool IsOnCupGreen() const;
    int FlapCooldownCompleteTick() const;
    static bool IsManeuvering(FlightState state);
    /// The bird has left the last green that it was on.
    void OnGreenExit();

    /// The buttons that the local player holds.
    FlapInput::State LocalInputState() const { return _localInputState; }
    /// The local player pressed or released a button. It takes effect on the next tick.
    void PlayerInputReceived(ControlDirection direction, bool isButtonDown);
    /// For whoever flies a bird that has no player: what is put here is applied, and sent to nobody.
    FlapInputQueue& InputQueue() { return _flapInputQueue; }

    /// False when the bird cannot die now. A guest leaves the death of another player's bird to the server.
    bool TryKillBird(DeathCause cause);
    /// Where the bird comes back after a death.
    const SkimmoBirdPosition& LastGoodPosition() const { return _lastGoodPosition; }
    /// Ignored while the bird is dead.
    void UpdateLastGoodPosition(const SkimmoBirdPosition& newGoodPosition);

    /// Queues a move for `tick`. A warp takes two ticks, so that the drawn bird can hide in between.
    /// Ignored in a tick that has already moved the bird.
    void Reposition(const SkimmoBirdPosition& position, int tick, bool isWarp,
                    GameState flagsToSet = GameState::UNDEFINED, GameState flagsToClear = GameState::UNDEFINED);
    void RepositionImmediate(const SkimmoBirdPosition& position, bool isWarp,
                             GameState flagsToSet = GameState::UNDEFINED,
                             GameState flagsToClear = GameState::UNDEFINED);
    void TraversePortal(const SkimmoBirdPosition& exitPosition);

    bool IsStuck() const;
    bool IsImmuneToSticky() const;
    /// The piece that the bird is stuck to, or none.
    TerrainInteraction* CachedStickyTerrainInteraction() const;
    void StickToTerrain(Vec2 positionInTerrainLocalSpace, TerrainInteraction& terrainInteraction);

    /// Carries the repositions that are due after `recordTick`, or all of them for -1.
    SkimmoBirdTickRecord CreateTickRecord(int recordTick) const;
    void ResetToTickRecord(const SkimmoBirdTickRecord& record);
    /// A reset infers these from the flags, which news that arrives between two ticks changes before the body follows
    /// at the next tick: a bird that is told that it finished still falls until then. A look-ahead puts them back.
    BirdBodyState BodyState() const;
    void RestoreBodyState(const BirdBodyState& state);
    /// The tick of the last death that the bird heard of, which a rollback leaves alone, as the same death is heard
    /// of again: one that jumps to another course of events takes it back too.
    std::optional<int> LastKilledTick() const { return _birdLastKilledTick; }
    void RestoreLastKilledTick(std::optional<int> tick) { _birdLastKilledTick = tick; }
    /// Asks for a look-ahead up to `tick`, which `BirdSimulationCompleteEvent` answers.
    void QueuePredictiveSimulation(int tick);

    Rpc<FlapInput> PlayerInputServerRpc{this, SendTo::Server, SentBy::Owner, &SkimmoNetworkBird::OnPlayerInputSent};
    Rpc<int, int, int> FixupFlapInputClientRpc{this, SendTo::SpecifiedInParams, SentBy::Server,
                                               &SkimmoNetworkBird::OnInputFixupSent};
    Rpc<FlapInput> FlapClientRpc{this, SendTo::NotServer, SentBy::Server, &SkimmoNetworkBird::OnRemoteInputSent};
    Rpc<DeathCause, int> BirdWasKilledRpc{this, SendTo::NotServer, SentBy::Server, &SkimmoNetworkBird::OnDeathSent};
    Rpc<ObjectId, int, bool> SendBirdEnteredCupRpc{this, SendTo::NotServer, SentBy::Server,
                                                   &SkimmoNetworkBird::OnCupEntrySent};
    Rpc<std::optional<std::string>> SetPlayerAliasRpc{this, SendTo::Server, SentBy::Owner,
                                                      &SkimmoNetworkBird::OnAliasSent};

protected:
    void OnCreated() override;
    void OnSpawnedOnNetwork() override;
    void OnDespawnedFromNetwork() override;

private:
    static constexpr int NoTick = std::numeric_limits<int>::max();
    static constexpr float RespawnSeconds = 1;
    static constexpr float SinkingGravity = 0.25f;

    /// What the bird was told between two ticks. The records from before then know nothing of it.
    struct News {
        std::optional<int> KickOffTick;
        std::optional<int> DeathTick;
        DeathCause Cause = DeathCause::BOUNDARY;
        std::optional<int> FinishTick;
    };

    void JoinAsServer();
    void JoinAsClient();
    void HookUpListeners();
    void UnhookListeners();
    void NameAvatar(ClientId clientId);
    void OnAliasSent(const std::optional<std::string>& alias, RpcSender sender);
    void OnBirdDetailsChanged(const SkimmoBirdDetails& previous, const SkimmoBirdDetails& current);
    void OnLevelLoaded(SceneObject& level);
    void OnLevelUnloaded();
    void OnRestartRound();
    void ClearState();
    void SetFlapCount(int count);
    void SetCurrentFlightState(FlightState state);
    void SetFacingDirection(ControlDirection direction);
    int ToTicks(float seconds) const;

    void OnSkimmoGameTick(int tickNumber);
    void OnSkimmoPostPhysics(int tickNumber);
    void LimitVelocity(int tick);
    void ProcessFlapInput(const FlapInput& input);
    void DoFlapPhysics(bool isRightFlap);
    void DoFlightStatePhysics(int tick);
    void AdvanceFlightState(int tick);
    void RollOnGreen();
    void FlyInAir(int tick);
    void Glide(int tick);
    float GlideThrust(int tick) const;
    float NextDiveGravity();
    void HandleGlideTracking(int tick);
    void PushSideways(float force);
    bool IsHeldInPlace() const;
    void Halt();

    void ApplyInputs(int tick);
    void OnPlayerInputSent(FlapInput input, RpcSender sender);
    void RescheduleLateInput(FlapInput& input);
    void OnInputFixupSent(int inputId, int scheduledInputTick, int ticksLate);
    void OnRemoteInputSent(const FlapInput& input);

    void OnContactBegin(const Collision2D& collision) override;
    void OnContactStay(const Collision2D& collision) override;
    void OnZoneEnter(Collider2D& other) override;
    void OnZoneStay(Collider2D& other) override;
    void OnZoneExit(Collider2D& other) override;
    void KillBird(DeathCause cause, int tick);
    void OnDeathSent(DeathCause cause, int tick);
    void DropInputsAfter(int tick);
    void ArrangeComeback(int killTick);
    Routine SinglePlayerRestartRoundRoutine();
    void OnKickoffPlay();
    void OnCupTriggeredServer(ObjectId networkId, bool isSwish);
    void OnCupEntrySent(ObjectId networkId, int flapCount, bool didSwish);
    void OnGhostCupTriggered(SkimmoNetworkBird& bird);
    void Finish();
    void AnnounceCupEntry(int flapCount, bool didSwish);
    void DoSwish();

    void QueueReposition(const SkimmoBirdPosition& position, int tick, bool isWarp, GameState flagsToSet,
                         GameState flagsToClear);
    void ApplyRepositions(int tick);
    void ProcessReposition(RepositionInfo info);
    void SetPositionInternal(const SkimmoBirdPosition& position);
    SkimmoBirdPosition MeasurePosition() const;
    void UnStick();

    void RestoreBodyType();
    void RepeatNews(int tick);
    void QueueUpResim(int tick);
    void CaptureCollision();
    void ForgetRequestedSimulation();
    void OnTickReset(const SkimmoGameTickRecord& record);
    void OnSimStart(int tick);
    void OnPredictionComplete(const SkimmoGameTickRecord& record);
    void OnSimComplete(const SkimmoGameTickRecord& record);
    void OnRealTimeTickStart(int tick);

    const SkimmoBallPhysicsData _skimmoBallData;
    RigidBody2D* _body = nullptr;
    CircleCollider2D* _collider = nullptr;
    Ref<SkimmoNetworkGameManager> _game;
    Ref<SceneObject> _birdAvatar;

    // In a tick record, or its memory.
    int _flapCount = 0;
    GameState _gameStateFlags = GameState::UNDEFINED;
    FlightState _currentFlightState = FlightState::NOMINAL;
    ControlDirection _facingDirection = ControlDirection::LEFT;
    FlapInput::State _processedInputState = FlapInput::State::NONE_DOWN;
    int _mostRecentFlapTick = 0;
    int _glidePhysicsStartTick = 0;
    int _remainingStickyImmunityFrames = 0;
    SkimmoBirdPosition _currentPosition;
    Ref<TerrainInteraction> _stickyTerrain;
    std::vector<RepositionInfo> _repositionsQueue;
    SkimmoBirdPosition _lastGoodPosition;
    int _lastProcessedInputId = 0;
    std::optional<int> _trackedGlideStartTick;
    bool _wasDivingUp = false;

    // Set afresh by every tick.
    Vec2 _lastVelocity;
    bool _disallowRepositionQueueThisTick = false;

    // Outside simulated time: a rollback leaves these alone.
    FlapInputQueue _flapInputQueue;
    FlapInput::State _localInputState = FlapInput::State::NONE_DOWN;
    int _localInputId = 0;
    News _news;
    std::optional<int> _birdLastKilledTick;
    int _requestedSimStartTick = NoTick;
    int _requestedSimEndTick = NoTick;
    bool _captureCollisions = false;
    std::vector<SimulatedCollision> _simCollisions;
};

} // namespace pw
