/*
 * Adds panels, touch controls and a summary scene to the client's match phases, while the base
 * states handle the phases themselves. The game mode in the match details chooses what appears.
 * The lobby remembers between visits whether a round has ended, and the play state keeps its own
 * copy of the mode, which it renews when the details change. Managers that can disappear before a
 * state exits are tested there before unsubscribing.
 */
#include "Scripts/Gameplay/Simulation/States/SkimmoClientStates.h"

#include "Scripts/DataManagement/Courses/Course.h"
#include "Scripts/Gameplay/Simulation/Bird/SkimmoNetworkBird.h"
#include "Scripts/Gameplay/Simulation/Match/MatchScreen.h"
#include "Scripts/Gameplay/Simulation/Match/SkimmoGameTypeManager.h"
#include "Scripts/Session/SkimmoClientSessionManager.h"

namespace pw {

PW_QML_TYPE(SkimmoClientSetup_State)
PW_QML_TYPE(SkimmoClientLobby_State)
PW_QML_TYPE(SkimmoClientCountdown_State)
PW_QML_TYPE(SkimmoClientPlay_State)
PW_QML_TYPE(SkimmoClientRoundEnd_State)

namespace {

SkimmoGameModeType GameMode() {
    return SkimmoGameTypeManager::MatchDetails().GameMode;
}

// A null panel is one that was not configured. The show-on-enter flag and the active state change
// together, so a header for the wrong mode is neither shown on entry nor left active.
void SetInUse(TarvoUIPanel* panel, bool isInUse) {
    if (!panel)
        return;
    panel->SetShowOnEnter(isInUse);
    panel->Object().SetActive(isInUse);
}

} // namespace

void SkimmoClientLobby_State::OnEnabled() {
    // Subscribed while enabled, not while entered, because the round ends when another state is
    // current. The flag it sets is read on the next entry.
    GameTypeManager::RoundOverEvent.Subscribe(this, &SkimmoClientLobby_State::OnRoundOver);
    // A level that is loaded already takes the client past the lobby, straight into the countdown.
    if (const auto rules = GameTypeManager::Singleton(); rules && rules->IsServer())
        CreateResultsBoard();
}

void SkimmoClientLobby_State::OnDisabled() {
    GameTypeManager::RoundOverEvent.Unsubscribe(this);
}

void SkimmoClientLobby_State::OnEnterState() {
    ClientLobby_State::OnEnterState();
    if (GameMode() == SkimmoGameModeType::SinglePlayer)
        EnterInSinglePlayer();
    else if (_waitingForPlayersPanel && !GameTypeManager::Singleton()->IsGameOver())
        _waitingForPlayersRoutine = WaitingForPlayersRoutine();
}

// The board is created before the round, because it compares the player's progress before and after.
void SkimmoClientLobby_State::CreateResultsBoard() {
    // Both OnEnabled and EnterInSinglePlayer come here, and the first test keeps the second call
    // from making another board.
    if (_singleActivePanel || !_SinglePlayerPanel.IsSet() || GameMode() != SkimmoGameModeType::SinglePlayer)
        return;
    _singleActivePanel = &Instantiate<TarvoUIPanel>(_SinglePlayerPanel, &Object());
    _singleActivePanel->Object().SetActive(false);
}

void SkimmoClientLobby_State::EnterInSinglePlayer() {
    CreateResultsBoard();
    // The first visit, before any round has ended, shows no board. The training ground shows none
    // at all.
    if (_singleActivePanel && _RoundHasEnded &&
        SkimmoGameTypeManager::MatchDetails().CourseID != TRAINING_GROUND_COURSE_ID) {
        _singleActivePanel->Object().SetActive(true);
        _singleActivePanel->ShowPanel();
    }
}

// A wait shorter than the delay, 3 seconds by default, shows no notice. OnExitState stops the
// routine so that the notice cannot open over the next phase.
Routine SkimmoClientLobby_State::WaitingForPlayersRoutine() {
    co_await Delay(_waitingForPlayersDelay);
    _waitingForPlayersPanel->ShowPanel();
}

// Game over is held back from the base class; other server states pass through to it.
void SkimmoClientLobby_State::OnServerGameStateChanged(ServerStateType serverState) {
    if (serverState != ServerStateType::GameOver)
        ClientLobby_State::OnServerGameStateChanged(serverState);
}

void SkimmoClientLobby_State::OnExitState() {
    ClientLobby_State::OnExitState();
    _waitingForPlayersRoutine.Stop();
    // The next visit shows the board only if another round has ended by then.
    _RoundHasEnded = false;
    if (_singleActivePanel)
        _singleActivePanel->HidePanel();
}

void SkimmoClientCountdown_State::OnEnterState() {
    ClientCountdown_State::OnEnterState();
    MatchScreen::ShowTouchControlsEvent.Raise(false);
}

void SkimmoClientPlay_State::OnEnterState() {
    // Mode, headers and winner flag are set before the base entry and the subscriptions, because
    // the handlers and StateUpdate rely on them. The multiplayer header starts inactive in every
    // mode and is activated only by ShowMultiplayerHeader.
    AdoptGameMode(GameMode());
    SetInUse(_multiplayerHeaderPanel, false);
    // The same value decides when the header appears and what its full scale is, so by default it
    // opens with about 10 seconds left on a 10-second scale.
    if (_multiplayerHeaderPanel)
        _multiplayerHeaderPanel->Require<IMultiplayerHeader>().SetFullScaleSeconds(_showRoundEndTimerTrigger);
    _playerGotInHole = false;

    ClientPlay_State::OnEnterState();
    MatchScreen::ShowTouchControlsEvent.Raise(true);
    SkimmoGameTypeManager::Singleton()->MatchResultsChangedEvent.Subscribe(
        this, &SkimmoClientPlay_State::OnMatchResultsChanged);
    SkimmoClientSessionManager::Singleton()->SkimmoMatchDetailsChangedEvent.Subscribe(
        this, &SkimmoClientPlay_State::OnMatchDetailsChanged);
}

void SkimmoClientPlay_State::OnExitState() {
    ClientPlay_State::OnExitState();
    if (_multiplayerHeaderPanel && _multiplayerHeaderPanel->IsShowing)
        _multiplayerHeaderPanel->HidePanel();
    MatchScreen::HideTouchControlsEvent.Raise(false);
    // The server despawns the rules when a match ends, so they may be gone before this state
    // exits.
    if (const auto rules = SkimmoGameTypeManager::Singleton())
        rules->MatchResultsChangedEvent.Unsubscribe(this);
    if (const auto session = SessionManager::TryGetSingleton<SkimmoClientSessionManager>())
        session->SkimmoMatchDetailsChangedEvent.Unsubscribe(this);
}

void SkimmoClientPlay_State::AdoptGameMode(SkimmoGameModeType gameMode) {
    _currentGameMode = gameMode;
    SetInUse(_singlePlayerHeaderPanel, gameMode == SkimmoGameModeType::SinglePlayer);
}

// A guest who joins during play may get here before the match details do.
void SkimmoClientPlay_State::OnMatchDetailsChanged(const SkimmoMatchDetails& details) {
    // Changes to other details leave the header alone.
    if (details.GameMode == _currentGameMode)
        return;
    AdoptGameMode(details.GameMode);
    // The entry that would have shown the header has already passed, so it is shown here.
    if (_singlePlayerHeaderPanel && _currentGameMode == SkimmoGameModeType::SinglePlayer)
        _singlePlayerHeaderPanel->ShowPanel();
}

void SkimmoClientPlay_State::StateUpdate(float deltaTime) {
    ClientPlay_State::StateUpdate(deltaTime);
    // Once someone has won, the time limit must not replace the winner's text.
    if (_currentGameMode != SkimmoGameModeType::FriendlyMatch || _playerGotInHole)
        return;
    const auto rules = SkimmoGameTypeManager::Singleton();
    if (!_multiplayerHeaderPanel || _multiplayerHeaderPanel->IsShowing || !rules->RoundStarted)
        return;

    const float remaining = rules->RoundTimeRemaining();
    // With the default trigger of 10, 10.2 seconds remaining shows nothing, 9.9 opens the header,
    // and 0 is too late. The IsShowing test above keeps it from being reopened each frame.
    if (remaining > 0 && remaining <= _showRoundEndTimerTrigger && rules->ElapsedHoleTime() > 0)
        ShowMultiplayerHeader(&IMultiplayerHeader::ShowTimeLimitText);
}

void SkimmoClientPlay_State::OnMatchResultsChanged(const SkimmoMatchResult& results) {
    // Lowest flaps is not a race, so a bird in the hole there neither announces a winner nor stops
    // the timer header.
    if (_currentGameMode != SkimmoGameModeType::FriendlyMatch || results.GameType == SkimmoGameType::LowestFlaps)
        return;
    const RoundResult* round = results.GetLatestRoundResult();
    if (!round)
        return;

    // With fewer than two birds still out, the race is over and there is nobody to hurry.
    _playerGotInHole = !round->RoundWinners.empty();
    // Three birds and one winner pass, since 3 is not less than 1 + 2. Two birds and one winner
    // stop here, but the flag above is already set and the timer header stays away too.
    if (!_playerGotInHole || round->BirdResults.size() < round->RoundWinners.size() + 2)
        return;
    const ObjectId winnerId = round->RoundWinners.front();
    if (const auto* winner = SkimmoGameTypeManager::Singleton()->TryGetTrackedBirdWithNetworkId(winnerId))
        ShowMultiplayerHeader([&](IMultiplayerHeader& header) { header.ShowWinnerText(winner->DisplayName()); });
}

// The panel was deactivated on entry, so it is activated first, then given its text, then shown.
void SkimmoClientPlay_State::ShowMultiplayerHeader(const std::function<void(IMultiplayerHeader&)>& setText) {
    if (!_multiplayerHeaderPanel)
        return;
    _multiplayerHeaderPanel->Object().SetActive(true);
    setText(_multiplayerHeaderPanel->Require<IMultiplayerHeader>());
    _multiplayerHeaderPanel->ShowPanel();
}

void SkimmoClientRoundEnd_State::OnEnterState() {
    ClientRoundEnd_State::OnEnterState();
    // The load is not awaited, so the phase runs on while the summary scene arrives.
    if (GameMode() == SkimmoGameModeType::FriendlyMatch && !_matchSummaryScene.empty())
        Scenes::LoadAsync(_matchSummaryScene, LoadSceneMode::Additive);
}

void SkimmoClientRoundEnd_State::OnExitState() {
    MatchScreen::HideTouchControlsEvent.Raise(false);
    ClientRoundEnd_State::OnExitState();
}

} // namespace pw

#include "moc_SkimmoClientStates.cpp"
