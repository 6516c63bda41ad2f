/*
 * Runs the phases of a friends' lobby and keeps the match settings and the phase the same on every
 * peer. Changes start on the server or host, are applied there, and then go out by RPC to the
 * guests, where the same methods apply them without sending them on. The settings live in the
 * session manager; only the phase is kept here. Outside the Play phase it also puts birds on the
 * tee and lets them fly, both when a level loads and when a bird is added.
 */
#include "Scripts/Gameplay/Simulation/Match/FriendlyMatchManager.h"

#include "Scripts/DataManagement/Courses/LevelDatabase.h"
#include "Scripts/Framework/StateMachine/FSM_Machine.h"
#include "Scripts/Gameplay/Simulation/Bird/SkimmoNetworkBird.h"
#include "Scripts/Gameplay/Simulation/Loop/SkimmoNetworkGameManager.h"
#include "Scripts/Gameplay/Simulation/Loop/SkimmoNetworkPlayer.h"
#include "Scripts/Gameplay/Simulation/Match/MatchScreen.h"
#include "Scripts/Gameplay/Simulation/Nodes/LevelManager.h"
#include "Scripts/Infrastructure/Serialization/SkimmoSerialization.h"
#include "Scripts/Session/SkimmoClientSessionManager.h"

namespace pw {

PW_QML_TYPE(FriendlyMatchManager)

using enum FriendlyMatchStateType;

namespace {

/// Seconds.
constexpr double BACKGROUNDED_SERVER_TIMEOUT = 30;

} // namespace

std::string_view ToString(FriendlyMatchStateType state) {
    constexpr std::array<std::string_view, 3> Names{"Setup", "Social", "Play"};
    // The names stand in the order of the enum, so Social, with the value 1, gives "Social". A
    // value past Play makes at() throw instead of reading beyond the array.
    return Names.at(static_cast<std::size_t>(state));
}

SkimmoMatchDetails& FriendlyMatchManager::CurrentMatchDetails() {
    // Callers get a reference to the session's record, so a change made through it is in place
    // before anybody is told. UpdateCurrentMatchDetails does the telling.
    return SkimmoClientSessionManager::Singleton()->MatchDetails();
}

void FriendlyMatchManager::OnEnabled() {
    Network()->ClientConnectedEvent.Subscribe(this, &FriendlyMatchManager::OnClientConnected);
    Network()->ClientDisconnectedEvent.Subscribe(this, &FriendlyMatchManager::OnClientDisconnected);
    SkimmoNetworkGameManager::Singleton()->LevelLoadedEvent.Subscribe(this, &FriendlyMatchManager::OnHoleLoaded);
}

void FriendlyMatchManager::OnDisabled() {
    // Either manager may already be gone during shutdown, so both are checked here, unlike in
    // OnEnabled.
    if (NetworkManager* network = Network()) {
        network->ClientConnectedEvent.Unsubscribe(this);
        network->ClientDisconnectedEvent.Unsubscribe(this);
    }
    if (SkimmoNetworkGameManager* game = SkimmoNetworkGameManager::Singleton())
        game->LevelLoadedEvent.Unsubscribe(this);
}

void FriendlyMatchManager::OnSpawnedOnNetwork() {
    // A host runs both this branch and the next. The order matters: Setup is set first and then
    // replaced by Social, whereas a pure guest stays in Setup until the server's state arrives.
    if (IsClient()) {
        AddScreen(_lobbyDetailsUiTemplate);
        _clientGame = &Instantiate<FSM_Machine>(_clientGameTemplate);
        SetCurrentFriendlyMatchState(Setup);
    }
    if (IsServer()) {
        SetCurrentFriendlyMatchState(Social);
        _serverGame = &Instantiate<FSM_Machine>(_serverGameTemplate);
        Log::Info("Setting Up Initial MatchSettings: {0}",
                  SkimmoSerialization::SerializeEfficientJSON(CurrentMatchDetails()));
        SkimmoNetworkGameManager::Singleton()->TrackedSkimmoBirds.OnListChanged.Subscribe(
            this, &FriendlyMatchManager::OnTrackedBirdsChanged);
    }
    if (IsHost()) {
        AddScreen(_standaloneStartUiTemplate);
        // The host announces its own client by hand. This has to follow the change to Social,
        // because OnClientConnected sends nothing during Setup.
        OnClientConnected(ServerClientId);
    }
}

void FriendlyMatchManager::AddScreen(const Template& screen) {
    // A template left unset, as in a program without a window, simply adds no screen.
    if (screen.IsSet())
        _screens.emplace_back(&Instantiate(screen));
}

void FriendlyMatchManager::OnDespawnedFromNetwork() {
    if (IsHost())
        OnClientDisconnected(ServerClientId);
    if (SkimmoNetworkGameManager* game = SkimmoNetworkGameManager::Singleton())
        game->TrackedSkimmoBirds.OnListChanged.Unsubscribe(this);
    // A peer has only the machines of its own roles, so either reference may be null: a guest has
    // no server machine and a dedicated server no client machine.
    for (const Ref<FSM_Machine>& machine : {_serverGame, _clientGame}) {
        if (machine)
            machine->Object().DestroyImmediate();
    }
    // The member is emptied before the first screen is destroyed, so a later spawn starts with a
    // fresh list.
    for (const Ref<SceneObject>& screen : std::exchange(_screens, {})) {
        if (screen)
            screen->Destroy();
    }
}

void FriendlyMatchManager::OnAppFocus(bool hasFocus) {
    if (!IsServer())
        return;
    if (!hasFocus) {
        // Only the start is noted here. The time away is measured when the focus returns, so
        // nothing has to run in the background.
        _backgroundedStartTime = Time::Realtime();
        return;
    }

    // Taking the value also clears it, so a second focus event in a row counts as 0 seconds away.
    // An absence of 29 seconds keeps the game going, and one of 30 ends it.
    const std::optional<double> since = std::exchange(_backgroundedStartTime, std::nullopt);
    if (const double away = since ? Time::Realtime() - *since : 0; away >= BACKGROUNDED_SERVER_TIMEOUT) {
        NetworkGameManager::Singleton()->ExitGame();
        Log::Info("Server backgrounded too long, shutting down:{0}", static_cast<float>(away));
    }
}

void FriendlyMatchManager::OnClientConnected(ClientId clientId) {
    Log::Info("OnClientConnected, client:{0}", clientId);
    // Guests have nothing to send, and a server still in Setup has no phase worth telling.
    if (!IsServer() || _currentFriendlyMatchState == Setup)
        return;
    const RpcParams newcomer = NetworkGameManager::PrepareRpcParamsForClient(clientId);
    // Goes to the newcomer alone, the settings first and then the phase. Guests who are already
    // here heard of both when they last changed.
    SendCurrentFriendlyMatchDetailsRpc(SkimmoSerialization::SerializeEfficientJSON(CurrentMatchDetails()), newcomer);
    SendFriendlyMatchStateRpc(_currentFriendlyMatchState, newcomer);
}

void FriendlyMatchManager::OnClientDisconnected(ClientId clientId) {
    Log::Info("OnClientDisconnected, client:{0}", clientId);
}

void FriendlyMatchManager::SetCurrentFriendlyMatchState(FriendlyMatchStateType state) {
    if (state == Setup)
        MatchScreen::ShowTouchControlsEvent.Raise(false);
    // Stored before the event is raised, so that a listener asking for the current state gets the
    // new one.
    _currentFriendlyMatchState = state;
    FriendlyMatchChangedStateEvent.Raise(state);
}

void FriendlyMatchManager::ChangeFriendlyMatchState(FriendlyMatchStateType newState) {
    // Reached by a direct call on the server and through the RPC on a guest. The server check at
    // the end keeps a guest from sending the state on.
    SetCurrentFriendlyMatchState(newState);
    if (newState == Play) {
        MatchScreen::CloseMenusEvent.Raise();
        MatchScreen::ClearBackdropEvent.Raise();
    }
    // The client's machine rests during Play and runs in the other phases.
    SetClientGameActive(newState != Play);
    if (IsServer())
        SendFriendlyMatchStateRpc(newState, AllGuests());
}

void FriendlyMatchManager::SetClientGameActive(bool isActive) {
    // Hearing the same phase twice must not restart a running machine, hence the comparison.
    if (!_clientGame || _clientGame->Object().IsActiveSelf() == isActive)
        return;
    _clientGame->Object().SetActive(isActive);
    // A machine that was switched off does not start again by itself.
    if (isActive)
        _clientGame->StartFSM();
}

void FriendlyMatchManager::SetGameType(SkimmoGameType gameType) {
    EditMatchDetails([&](SkimmoMatchDetails& details) { details.GameType = gameType; });
}

void FriendlyMatchManager::SetMaxPlayers(int maxPlayers) {
    EditMatchDetails([&](SkimmoMatchDetails& details) { details.MaxPlayers = maxPlayers; });
}

void FriendlyMatchManager::SetCourse(const std::optional<std::string>& courseAssetKey) {
    EditMatchDetails([key = courseAssetKey.value_or("")](SkimmoMatchDetails& details) {
        using enum SkimmoMatchDetails::SelectionType;
        const Course* course = LevelDatabase::TryGetCourseByAssetKey(key);
        // Thrown before any field is written, so an unknown key leaves the settings as they were.
        // As edits run only on the host, another peer gets no exception.
        if (!course && !key.empty())
            throw ArgumentException("There is no course '" + key + "'.", "courseAssetKey");
        details.CourseID = course ? course->CourseID : SkimmoMatchDetails::RandomCourseID;
        details.CourseSelectionType = course ? Specified : Random;
    });
}

void FriendlyMatchManager::EditMatchDetails(const std::function<void(SkimmoMatchDetails&)>& edit) {
    if (!IsHost())
        return;
    // The edit works on the session's record itself, which is then published whole.
    edit(CurrentMatchDetails());
    UpdateCurrentMatchDetails(CurrentMatchDetails());
}

// Taken by value because EditMatchDetails passes the session's own record, which setting the
// payload may rewrite while the details are still needed for the event and the RPC.
void FriendlyMatchManager::UpdateCurrentMatchDetails(SkimmoMatchDetails details) {
    SessionManager::Singleton()->SetMatchDetailsPayload(SkimmoSerialization::SerializeJObject(details));
    MatchDetailsUpdatedEvent.Raise(details);
    if (IsServer())
        SendCurrentFriendlyMatchDetailsRpc(SkimmoSerialization::SerializeEfficientJSON(details), AllGuests());
}

void FriendlyMatchManager::OnMatchDetailsSent(const std::optional<std::string>& text) {
    // A guest stores the received details and raises the event just as the host did. An absent
    // text changes nothing.
    if (text)
        UpdateCurrentMatchDetails(SkimmoSerialization::DeserializeJSON<SkimmoMatchDetails>(*text));
}

void FriendlyMatchManager::StartFriendlyMatch() {
    const Json payload = SkimmoSerialization::SerializeJObject(CurrentMatchDetails());
    // The payload is written once more before the start event, so that its listeners find the
    // details as they stand now.
    SessionManager::Singleton()->SetMatchDetailsPayload(payload);
    DebugLog("Starting FriendlyMatch with matchDetails payload:\n" + DumpJson(payload));
    StartFriendlyMatchEvent.Raise();
}

void FriendlyMatchManager::PlaceBirdOnTee(SkimmoNetworkBird& bird) const {
    // Without a level there is no tee yet. OnHoleLoaded places the birds once there is one.
    if (_currentFriendlyMatchState == Play || !LevelManager::Current())
        return;
    const SkimmoBirdPosition tee = LevelManager::Current()->InitialSpawnPosition();
    bird.ResetFlapCount();
    bird.RepositionImmediate(tee, true);
    // The last good position moves to the tee too, or it would still point to where the bird was
    // before, perhaps in another level.
    bird.UpdateLastGoodPosition(tee);
}

void FriendlyMatchManager::LetFlyFreely(SkimmoNetworkBird& bird) const {
    // Clearing comes first, as it would otherwise wipe the ACTIVE flag set below. It also removes
    // what a match left behind, such as FINISHED.
    bird.ClearStateFlags();
    PlaceBirdOnTee(bird);
    bird.SetStateFlag(GameState::ACTIVE);
}

void FriendlyMatchManager::OnHoleLoaded() {
    if (_currentFriendlyMatchState == Play)
        return;
    for (SkimmoNetworkBird* bird : SkimmoNetworkGameManager::Singleton()->Birds()) {
        // Between matches nobody is a spectator. A bird may have no player, for instance while it
        // waits for one to return, and is placed all the same.
        if (SkimmoNetworkPlayer* player = bird->ControllingPlayer(); player && IsServer())
            player->IsSpectating.SetValue(false);
        LetFlyFreely(*bird);
    }
}

void FriendlyMatchManager::OnTrackedBirdsChanged(const NetworkListEvent<NetworkReference<SkimmoNetworkBird>>& change) {
    SkimmoNetworkBird* bird = change.Value.TryGet(Network());
    // Birds added during a match are left to its rules, and a reference that cannot be resolved is
    // skipped.
    if (bird && change.Type == NetworkListEventType::Add && _currentFriendlyMatchState != Play)
        LetFlyFreely(*bird);
}

} // namespace pw

#include "moc_FriendlyMatchManager.cpp"
