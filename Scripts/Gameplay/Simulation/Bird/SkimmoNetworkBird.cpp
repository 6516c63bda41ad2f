/*
 * Takes the bird through its life on the network: it finds its components, joins as server, client
 * or both, listens to the game's events, and undoes this when it despawns. In between it is linked
 * to a player, whose details it publishes through network variables, and is cleared between rounds
 * and levels. The state setters at the end store the new value first and raise an event only if it
 * differs, so that resets and replays can call them freely.
 */
#include "Scripts/Gameplay/Simulation/Bird/SkimmoNetworkBird.h"

#include "Scripts/Framework/Network/GameTypeManager.h"
#include "Scripts/Framework/Session/SessionManager.h"
#include "Scripts/Gameplay/Simulation/Bird/IClientBird.h"
#include "Scripts/Gameplay/Simulation/Loop/SkimmoNetworkGameManager.h"
#include "Scripts/Gameplay/Simulation/Loop/SkimmoNetworkPlayer.h"
#include "Scripts/Gameplay/Simulation/Nodes/GoalCupNode.h"
#include "Scripts/Gameplay/Simulation/Nodes/LevelManager.h"
#include "Scripts/Gameplay/Simulation/Nodes/TerrainInteraction.h"

namespace pw {

PW_QML_TYPE(SkimmoNetworkBird)

void SkimmoNetworkBird::OnCreated() {
    NetworkComponent::OnCreated();
    _body = &Require<RigidBody2D>();
    _collider = &Require<CircleCollider2D>();
    // The listener base is private, so the bird has to register itself from one of its own
    // members.
    _body->SetContactListener(this);
    _collider->SetMaterial(_skimmoBallData.StandardFrictionPhysicMaterial);
}

void SkimmoNetworkBird::OnSpawnedOnNetwork() {
    // Must come first: clearing the flags, both joins and the subscriptions below may use _game.
    _game = SkimmoNetworkGameManager::Singleton();
    _body->SetBodyType(BodyType2D::Kinematic);
    ClearStateFlags();
    Object().SetName(
        fmt::format("SkimmoNetworkBird (ClientId:{0}{1})", OwnerClientId(), IsOwner() ? "<Local Player>" : ""));

    // These are two separate tests because a host is server and client at once and has to run
    // both.
    if (IsServer())
        JoinAsServer();
    if (IsClient())
        JoinAsClient();
    HookUpListeners();
    // Raised last, so that listeners find the avatar made and the subscriptions in place.
    BirdSpawnedEvent.Raise();
}

void SkimmoNetworkBird::JoinAsServer() {
    Log::Info("Server~ Bird:{0} spawned.", NetworkObjectId());
    GoalCupNode::CupTriggeredEvent.Subscribe(this, &SkimmoNetworkBird::OnCupTriggeredServer);
    // Covers a bird that spawns into a running level. If no level is loaded yet, OnLevelLoaded
    // sets the last good position later.
    if (_game->LevelIsLoaded()) {
        const SkimmoBirdPosition tee = LevelManager::Current()->InitialSpawnPosition();
        Reposition(tee, NextTick, true);
        UpdateLastGoodPosition(tee);
    }
}

void SkimmoNetworkBird::JoinAsClient() {
    if (const LevelManager* level = LevelManager::Current())
        SetFacingDirection(level->InitialSpawnDirection);
    Log::Info("Client~ Bird:{0} spawned.", NetworkObjectId());
    // Without a template this peer goes on without an avatar, so the other methods test
    // _birdAvatar before they use it.
    if (!_game->AvatarTemplate().IsSet())
        return;

    _birdAvatar = &Instantiate(_game->AvatarTemplate());
    Log::Info("Setting up client player (details:{0})", BirdDetails.Value().ToString());
    _birdAvatar->Require<IClientBird>().SetupClientBird(*this);
}

// Each subscription made here needs its counterpart in UnhookListeners, or the event would go on
// calling a bird that is gone.
void SkimmoNetworkBird::HookUpListeners() {
    NetworkGameManager::KickOffPlayEvent.Subscribe(this, &SkimmoNetworkBird::OnKickoffPlay);
    GoalCupNode::GhostCupTriggeredEvent.Subscribe(this, &SkimmoNetworkBird::OnGhostCupTriggered);
    GameTypeManager::RestartRoundEvent.Subscribe(this, &SkimmoNetworkBird::OnRestartRound);
    BirdDetails.OnValueChanged.Subscribe(this, &SkimmoNetworkBird::OnBirdDetailsChanged);
    _game->SkimmoPreProcessRealTimeTickEvent.Subscribe(this, &SkimmoNetworkBird::OnRealTimeTickStart);
    _game->SkimmoGameTickEvent.Subscribe(this, &SkimmoNetworkBird::OnSkimmoGameTick);
    _game->SkimmoPostPhysicsEvent.Subscribe(this, &SkimmoNetworkBird::OnSkimmoPostPhysics);
    _game->LevelLoadedEvent.Subscribe(this, &SkimmoNetworkBird::OnLevelLoaded);
    _game->LevelUnloadedEvent.Subscribe(this, &SkimmoNetworkBird::OnLevelUnloaded);
    _game->TickResetEvent.Subscribe(this, &SkimmoNetworkBird::OnTickReset);
    _game->SimulationStartingEvent.Subscribe(this, &SkimmoNetworkBird::OnSimStart);
    _game->PredictionCompleteEvent.Subscribe(this, &SkimmoNetworkBird::OnPredictionComplete);
    _game->SimulationCompleteEvent.Subscribe(this, &SkimmoNetworkBird::OnSimComplete);
}

// A despawned bird lives until the end of the frame, in which more ticks may be due.
void SkimmoNetworkBird::UnhookListeners() {
    NetworkGameManager::KickOffPlayEvent.Unsubscribe(this);
    // Subscribed in JoinAsServer rather than in HookUpListeners, but removed here with the rest.
    GoalCupNode::CupTriggeredEvent.Unsubscribe(this);
    GoalCupNode::GhostCupTriggeredEvent.Unsubscribe(this);
    GameTypeManager::RestartRoundEvent.Unsubscribe(this);
    BirdDetails.OnValueChanged.Unsubscribe(this);
    // The events above do not belong to the manager instance and are dropped in any case; those
    // below can only be reached through it.
    if (!_game)
        return;
    _game->SkimmoPreProcessRealTimeTickEvent.Unsubscribe(this);
    _game->SkimmoGameTickEvent.Unsubscribe(this);
    _game->SkimmoPostPhysicsEvent.Unsubscribe(this);
    _game->LevelLoadedEvent.Unsubscribe(this);
    _game->LevelUnloadedEvent.Unsubscribe(this);
    _game->TickResetEvent.Unsubscribe(this);
    _game->SimulationStartingEvent.Unsubscribe(this);
    _game->PredictionCompleteEvent.Unsubscribe(this);
    _game->SimulationCompleteEvent.Unsubscribe(this);
}

void SkimmoNetworkBird::OnDespawnedFromNetwork() {
    Log::Info("Bird:{0} despawned.", NetworkObjectId());
    if (IsServer() && _game)
        LogExceptions([this] { _game->StopTrackingSkimmoBird(*this); });
    // The avatar is an object of its own, not a child of the bird, so it has to be destroyed
    // explicitly.
    if (_birdAvatar)
        _birdAvatar->Destroy();
    UnhookListeners();
    BirdDespawnedEvent.Raise();
}

IClientBird* SkimmoNetworkBird::ClientBird() const {
    return _birdAvatar ? _birdAvatar->GetComponent<IClientBird>() : nullptr;
}

// Resolves the network reference on each call, so a caller should test the result each time rather
// than keep the pointer.
SkimmoNetworkPlayer* SkimmoNetworkBird::ControllingPlayer() const {
    return ControllingPlayerReference.Value().TryGet(Network());
}

ClientId SkimmoNetworkBird::ControllingPlayerId() const {
    const SkimmoNetworkPlayer* player = ControllingPlayer();
    return player ? player->OwnerClientId() : NoClientId;
}

bool SkimmoNetworkBird::IsLocalPlayersBird() const {
    const SkimmoNetworkPlayer* player = ControllingPlayer();
    return player && player->IsLocalPlayer();
}

void SkimmoNetworkBird::LinkBirdToPlayer(SkimmoNetworkPlayer& player) {
    ControllingPlayerReference.SetValue(player);
    // A player who has come back counts inputs from the start again.
    _lastProcessedInputId = 0;

    SessionManager& session = *SessionManager::Singleton();
    const ClientId clientId = player.OwnerClientId();
    const std::string playerId = session.GetPlayerIdForNetworkId(clientId).value_or("");
    const Json payload = session.GetPayloadDetailsForPlayer(playerId);
    SkimmoBirdDetails details = SkimmoBirdDetails::FromPayload(payload);
    // Logs the details before they are moved into the network variable, after which the local copy
    // no longer holds them reliably.
    Log::Info("Linking Bird:{0} to Player:{1} with accountId:{2}, and payload:{3}, birdDetails:{4}", NetworkObjectId(),
              clientId, playerId, DumpJson(payload), details.ToString());
    BirdDetails.SetValue(std::move(details));
    NameAvatar(clientId);
}

// Only the reference is cleared. BirdDetails stays, so the bird keeps its display name while its
// player is away.
void SkimmoNetworkBird::UnlinkBirdFromPlayer() {
    ControllingPlayerReference.SetValue({});
    NameAvatar(NoClientId);
}

void SkimmoNetworkBird::NameAvatar(ClientId clientId) {
    if (_birdAvatar)
        _birdAvatar->SetName(fmt::format("BirdAvatar (ClientId:{0})", clientId));
}

void SkimmoNetworkBird::ChangeLobbyDisplayName(const std::string& alias) {
    // Sends the name to the server, which publishes it through BirdDetails. The event below does
    // not wait for that.
    SetPlayerAliasRpc(alias);
    PlayerLobbyNameChanged.Raise();
}

void SkimmoNetworkBird::OnAliasSent(const std::optional<std::string>& alias, RpcSender sender) {
    // The name is taken only from the client whose player controls this bird now.
    if (sender.Id != ControllingPlayerId())
        return;
    // Works on a copy and hands it back through SetValue, so that the change goes through the
    // network variable.
    SkimmoBirdDetails details = BirdDetails.Value();
    details.SetDisplayName(alias.value_or(""));
    BirdDetails.SetValue(std::move(details));
}

void SkimmoNetworkBird::OnBirdDetailsChanged(const SkimmoBirdDetails& previous, const SkimmoBirdDetails& current) {
    Log::Info("{0}~ BirdDetailsChanged, old:{1} new:{2}", IsClient() ? "Client" : "Server", previous.ToString(),
              current.ToString());
}

void SkimmoNetworkBird::OnLevelLoaded(SceneObject&) {
    // The news holds tick numbers from before this level, which RepeatNews would otherwise match
    // against the ticks now being run.
    _news = {};
    _lastGoodPosition = LevelManager::Current()->InitialSpawnPosition();
}

void SkimmoNetworkBird::OnLevelUnloaded() {
    ClearState();
}

void SkimmoNetworkBird::OnRestartRound() {
    ClearState();
    // A restart can come while no level is loaded, and then there is no tee to go back to.
    if (_game->LevelIsLoaded())
        _lastGoodPosition = LevelManager::Current()->InitialSpawnPosition();
}

// Forgets the round but does not move the body, and leaves the last good position to the callers
// that need it reset. _lastProcessedInputId stays too, as it belongs to the player's input count
// and starts over only when a player is linked.
void SkimmoNetworkBird::ClearState() {
    ClearStateFlags();
    _localInputState = FlapInput::State::NONE_DOWN;
    SetCurrentFlightState(FlightState::NOMINAL);
    _currentPosition = {};
    _body->SetVelocity({});
    _body->SetAngularVelocity(0);
    _stickyTerrain = nullptr;
    _trackedGlideStartTick.reset();
    _news = {};
    _flapInputQueue.Clear();
    _repositionsQueue.clear();
    // Goes straight to the setter, as ResetFlapCount would do nothing on a guest.
    SetFlapCount(0);
}

void SkimmoNetworkBird::SetStateFlagsToState(GameState newFlags) {
    // The new flags are in place before any event is raised, so a handler that asks the bird sees
    // the final state.
    const GameState oldFlags = std::exchange(_gameStateFlags, newFlags);
    // During a look-ahead the flags still change, but nobody is told, since those ticks have not
    // really happened.
    if (oldFlags == newFlags || _game->PredictionInProgress())
        return;
    // Raises one event for each flag that differs. Going from ACTIVE to DEAD raises two, one for
    // each flag, and both carry DEAD as the flags now.
    for (const GameState flag : GameStateValues) {
        if (HasAll(oldFlags, flag) != HasAll(newFlags, flag))
            BirdStateFlagChangedEvent.Raise(flag, newFlags);
    }
}

void SkimmoNetworkBird::ResetFlapCount() {
    if (IsServer())
        SetFlapCount(0);
}

void SkimmoNetworkBird::DoStrokePenalty() {
    if (IsServer())
        SetFlapCount(_flapCount + 1);
}

void SkimmoNetworkBird::SetFlapCount(int count) {
    // std::exchange stores the new count and returns the old one, so the comparison is between old
    // and new.
    if (std::exchange(_flapCount, count) != count)
        PropertyChanged.Raise("FlapCount");
}

void SkimmoNetworkBird::SetCurrentFlightState(FlightState state) {
    if (std::exchange(_currentFlightState, state) != state)
        PropertyChanged.Raise("CurrentFlightState");
}

void SkimmoNetworkBird::SetFacingDirection(ControlDirection direction) {
    if (std::exchange(_facingDirection, direction) != direction)
        PropertyChanged.Raise("FacingDirection");
}

int SkimmoNetworkBird::ToTicks(float seconds) const {
    // Rounds down: at 60 ticks a second, 0.125 seconds is 7.5 and gives 7 ticks.
    return FloorToInt(seconds * static_cast<float>(_game->TickRate()));
}

} // namespace pw

#include "moc_SkimmoNetworkBird.cpp"
