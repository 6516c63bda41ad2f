/*
 * Carries the rule set through a match, from its spawn to its despawn, and decides which birds
 * take part. On spawning, the server enters the birds already present, publishes the results and
 * starts its state machine, while a guest asks for the results instead. After that, events drive
 * the work: birds that come or go, changed match details and the server's game state, which sets
 * the birds' flags and the round's clock. Despawning stops the machine and removes the listeners
 * again.
 */
#include "Scripts/Gameplay/Simulation/Match/SkimmoGameTypeManager.h"

#include "Scripts/Framework/Panels/ScreenCanvas.h"
#include "Scripts/Framework/StateMachine/FSM_Machine.h"
#include "Scripts/Gameplay/Simulation/Bird/SkimmoNetworkBird.h"
#include "Scripts/Gameplay/Simulation/Loop/SkimmoNetworkGameManager.h"
#include "Scripts/Gameplay/Simulation/Nodes/GoalCupNode.h"
#include "Scripts/Session/SkimmoClientSessionManager.h"

namespace pw {

PW_QML_BASE(SkimmoGameTypeManager)

SkimmoMatchDetails& SkimmoGameTypeManager::MatchDetails() {
    return SkimmoClientSessionManager::Singleton()->MatchDetails();
}

NetworkObject* SkimmoGameTypeManager::SpawnForMatch() {
    const Ref<SkimmoNetworkGameManager> game = SkimmoNetworkGameManager::Singleton();
    const Template rules = game->DetermineSkimmoGameTypeManager();
    // The caller has to expect null, which means that nothing was spawned.
    if (rules.IsSet())
        return &game->Network()->Spawn(rules);
    Log::Error("There are no rules for the game type {0}.", static_cast<int>(MatchDetails().GameType));
    return nullptr;
}

void SkimmoGameTypeManager::OnEnabled() {
    GameTypeManager::OnEnabled();
    const Ref<SkimmoNetworkGameManager> game = SkimmoNetworkGameManager::Singleton();
    NetworkGameManager::ClientLoadedLevelEvent.Subscribe(this, &SkimmoGameTypeManager::OnClientLoadedHoled);
    game->LevelLoadedEvent.Subscribe(this, &SkimmoGameTypeManager::OnHoleLoaded);
    game->LevelUnloadedEvent.Subscribe(this, &SkimmoGameTypeManager::OnHoleUnloaded);
}

void SkimmoGameTypeManager::OnDisabled() {
    GameTypeManager::OnDisabled();
    NetworkGameManager::ClientLoadedLevelEvent.Unsubscribe(this);
    // The game manager can be gone by the time this is disabled, unlike in `OnEnabled`, which
    // relies on it.
    if (SkimmoNetworkGameManager* game = SkimmoNetworkGameManager::Singleton()) {
        game->LevelLoadedEvent.Unsubscribe(this);
        game->LevelUnloadedEvent.Unsubscribe(this);
    }
}

// A host is server and client at once, so it begins the match and also gets the screen. The
// listeners are hooked up after `BeginMatchOnServer`, so entering the first birds does not call
// `OnMatchBirdsChanged` on the server.
void SkimmoGameTypeManager::OnSpawnedOnNetwork() {
    GameTypeManager::OnSpawnedOnNetwork();
    if (IsServer())
        BeginMatchOnServer();
    if (IsClient()) {
        const auto canvas = ScreenCanvas::TryGetSingleton();
        ClientScreenUI = &Instantiate(_clientScreenUITemplate, canvas ? canvas->ScreenUI().Get() : nullptr);
    }
    // The server may have published before this object existed here, so a guest fetches the
    // results itself.
    if (IsGuest())
        RequestMatchResultsRpc();
    HookUpMatchListeners();
    RoundDuration = MatchDetails().RoundDuration;
}

void SkimmoGameTypeManager::BeginMatchOnServer() {
    // Must come before any tracking, because `TrackNewBirdThisMatch` writes into the latest
    // round's result without checking that there is one.
    _currentMatchResults.RoundResults[1].Round = 1;
    AllowTracking = true;
    for (SkimmoNetworkBird* bird : AllBirds()) {
        bird->ResetFlapCount();
        TrackNewBirdThisMatch(*bird);
    }
    // From here on the list of match birds is closed: later birds are not added, and those that
    // leave are not taken off.
    AllowTracking = false;
    PublishMatchResults();

    // The machine starts last, when the birds, the score to win and the results are in place.
    _serverMachine = &Instantiate<FSM_Machine>(_serverMachineTemplate);
    GoalCupNode::GhostCupTriggeredEvent.Subscribe(this, &SkimmoGameTypeManager::OnGhostCupTriggered);
}

void SkimmoGameTypeManager::OnDespawnedFromNetwork() {
    // Set on the server only. The machine is stopped before it is destroyed, and before the
    // listeners and birds are dealt with.
    if (_serverMachine) {
        _serverMachine->StopFSM();
        _serverMachine->Object().DestroyImmediate();
    }
    // At once, or it would follow the phases of the next match for the rest of the frame.
    if (ClientScreenUI)
        ClientScreenUI->DestroyImmediate();
    UnhookMatchListeners();
    DisableAllBirds();
    GameTypeManager::OnDespawnedFromNetwork();
}

// What is subscribed here has to be removed in `UnhookMatchListeners`, which also drops the ghost
// cup's event that `BeginMatchOnServer` subscribed to.
void SkimmoGameTypeManager::HookUpMatchListeners() {
    using Self = SkimmoGameTypeManager;
    TrackedBirdsThisMatch.OnListChanged.Subscribe(this, &Self::OnMatchBirdsChanged);
    SkimmoNetworkGameManager::Singleton()->TrackedSkimmoBirds.OnListChanged.Subscribe(
        this, &Self::OnTrackedSkimmoBirdsChanged);
    SkimmoClientSessionManager::Singleton()->SkimmoMatchDetailsChangedEvent.Subscribe(
        this, &Self::OnSkimmoMatchDetailsChanged);
    ServerGameStateChangedEvent.Subscribe(this, &Self::OnServerGameStateChanged);
}

void SkimmoGameTypeManager::UnhookMatchListeners() {
    GoalCupNode::GhostCupTriggeredEvent.Unsubscribe(this);
    TrackedBirdsThisMatch.OnListChanged.Unsubscribe(this);
    // The game manager and the session may have gone before the match does, so both are checked.
    if (SkimmoNetworkGameManager* game = SkimmoNetworkGameManager::Singleton())
        game->TrackedSkimmoBirds.OnListChanged.Unsubscribe(this);
    if (const auto session = SessionManager::TryGetSingleton<SkimmoClientSessionManager>())
        session->SkimmoMatchDetailsChangedEvent.Unsubscribe(this);
    ServerGameStateChangedEvent.Unsubscribe(this);
}

// Empty without a game manager, so that loops over the birds simply do nothing during a shutdown.
std::vector<SkimmoNetworkBird*> SkimmoGameTypeManager::AllBirds() {
    const SkimmoNetworkGameManager* game = SkimmoNetworkGameManager::Singleton();
    return game ? game->Birds() : std::vector<SkimmoNetworkBird*>();
}

void SkimmoGameTypeManager::DisableAllBirds() {
    for (SkimmoNetworkBird* bird : AllBirds())
        bird->UnsetStateFlag(GameState::ACTIVE);
}

// References whose bird is gone are left out, so this can be shorter than the list's own count,
// from which `CalculateScoreToWin` works.
std::vector<SkimmoNetworkBird*> SkimmoGameTypeManager::MatchBirds() const {
    std::vector<SkimmoNetworkBird*> birds;
    for (const auto& reference : TrackedBirdsThisMatch) {
        if (SkimmoNetworkBird* bird = reference.TryGet(Network()))
            birds.push_back(bird);
    }
    return birds;
}

SkimmoNetworkBird* SkimmoGameTypeManager::TryGetTrackedBirdWithNetworkId(ObjectId id) const {
    for (SkimmoNetworkBird* bird : MatchBirds()) {
        if (bird->NetworkObjectId() == id)
            return bird;
    }
    Log::Warning("{0} Unable to find tracked bird with networkId: {1}.", Tag(), id);
    return nullptr;
}

void SkimmoGameTypeManager::TrackNewBirdThisMatch(SkimmoNetworkBird& bird) {
    const ObjectId id = bird.NetworkObjectId();
    if (!IsServer())
        return;
    if (!AllowTracking) {
        DebugLog(fmt::format("Not tracking bird:{0} as tracking of new birdies has been disabled.", id));
        return;
    }
    // A bird entered twice would raise the count, and with it the score to win.
    if (TrackedBirdsThisMatch.Contains(bird)) {
        Log::Warning("{0} Already tracking bird:{1}.", Tag(), id);
        return;
    }

    DebugLog(fmt::format("Tracking new bird this match: {0}", id));
    TrackedBirdsThisMatch.Add(bird);
    // The index operator creates the bird's entry, with no points yet. The goal is then worked out
    // anew: a third bird raises the points per hole from 1 to 2.
    _currentMatchResults.GetLatestRoundResult()->BirdResults[id].NetworkId = id;
    CalculateScoreToWin();
}

// Once tracking is closed, a bird that leaves keeps its results and the score to win stands.
// `Remove` comes last in the condition because it changes the list, and its failure means that the
// bird was not in the match.
void SkimmoGameTypeManager::StopTrackingBird(SkimmoNetworkBird& bird) {
    if (!IsServer() || !AllowTracking || !TrackedBirdsThisMatch.Remove(bird))
        return;
    _currentMatchResults.GetLatestRoundResult()->BirdResults.erase(bird.NetworkObjectId());
    CalculateScoreToWin();
}

void SkimmoGameTypeManager::OnMatchBirdsChanged(const BirdListEvent& change) {
    if (change.Type == NetworkListEventType::Add)
        Log::Info("{0} Tracking match bird:{1}", Tag(), change.Value.NetworkObjectId());
    else if (change.Type == NetworkListEventType::Remove)
        Log::Info("{0} Stopped tracking match bird:{1}", Tag(), change.Value.NetworkObjectId());
}

void SkimmoGameTypeManager::OnTrackedSkimmoBirdsChanged(const BirdListEvent& change) {
    // A reference that no longer resolves is ignored, even for a removal.
    SkimmoNetworkBird* bird = change.Value.TryGet(Network());
    if (!bird)
        return;
    if (change.Type == NetworkListEventType::Remove) {
        StopTrackingBird(*bird);
        return;
    }

    // The flags are cleared before the new ones are set below, or the new ones would be lost.
    if (AllowTracking) {
        TrackNewBirdThisMatch(*bird);
        bird->ResetFlapCount();
        bird->ClearStateFlags();
    }
    // A bird that joins during play may fly at once, tracked or not. One that joins later than the
    // tracking but outside play gets no flag here and becomes active at the next kick-off.
    if (CurrentServerState() == ServerStateType::Play)
        bird->SetStateFlag(GameState::ACTIVE);
    else if (AllowTracking)
        bird->SetStateFlag(GameState::INVULNERABLE);
}

// `RoundEndTime` is written at the kick-off, so a new duration does not move the end of a round
// already running.
void SkimmoGameTypeManager::OnSkimmoMatchDetailsChanged(const SkimmoMatchDetails& details) {
    RoundDuration = details.RoundDuration;
}

// Each known state returns from the switch, so the exception at the end is reached only by a value
// outside the enumeration.
void SkimmoGameTypeManager::OnServerGameStateChanged(ServerStateType serverState) {
    switch (serverState) {
    case ServerStateType::None:
    case ServerStateType::RoundEnd: return;
    case ServerStateType::Countdown:
        // A guest kicks off before the new times reach it, and would read the last round's until then.
        if (IsServer()) {
            // At 0, `ElapsedHoleTime` gives 0 and `RoundTimeRemaining` the whole duration, even if
            // `RoundStarted` is already true.
            RoundStartTime.SetValue(0);
            RoundEndTime.SetValue(0);
        }
        return;
    case ServerStateType::Lobby: DisableAllBirds(); return;
    case ServerStateType::Play:
        // The finish clocks run from the start of play, not from the kick-off's `RoundStartTime`.
        if (IsServer())
            StartFinishClocks();
        else
            RoundStarted = true; // For a guest who came after the kick-off.
        return;
    case ServerStateType::GameOver:
        DisableAllBirds();
        // `LoadCourse` put the drawn course's id here. Restoring the random id lets the next match
        // draw again.
        if (MatchDetails().CourseSelectionType == SkimmoMatchDetails::SelectionType::Random)
            MatchDetails().CourseID = SkimmoMatchDetails::RandomCourseID;
        return;
    }
    throw ArgumentOutOfRangeException("There is no such server state.", "serverState");
}

} // namespace pw

#include "moc_SkimmoGameTypeManager.cpp"
