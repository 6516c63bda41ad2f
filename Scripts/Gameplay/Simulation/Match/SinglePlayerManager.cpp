/*
 * Runs a single-player game: it starts the state machine once a bird exists, handles restarting
 * and pausing, and moves on to the next hole. The session's match details tell it which hole is
 * being played, and they are replaced before the event that asks for the next one. Time scaling
 * and pausing are global, so both are undone when the component goes away.
 */
#include "Scripts/Gameplay/Simulation/Match/SinglePlayerManager.h"

#include "Platform/Core/Keyboard.h"
#include "Scripts/DataManagement/Courses/LevelDatabase.h"
#include "Scripts/Gameplay/Simulation/Loop/SkimmoNetworkGameManager.h"
#include "Scripts/Gameplay/Simulation/Match/MatchScreen.h"
#include "Scripts/Gameplay/Simulation/Match/SkimmoGameTypeManager.h"
#include "Scripts/Gameplay/Simulation/Match/SkimmoRealTimeProvider.h"
#include "Scripts/Infrastructure/Serialization/SkimmoSerialization.h"
#include "Scripts/Infrastructure/Transitions/TransitionManager.h"
#include "Scripts/Infrastructure/Utilities/PauseManager.h"
#include "Scripts/Session/SkimmoClientSessionManager.h"

namespace pw {

PW_QML_TYPE(SinglePlayerManager)

namespace {

void LeaveFor(MatchScreen::MenuDestination destination) {
    // Raised before leaving, so that the menu's destination is known by the time the game has been
    // torn down.
    MatchScreen::ReturningToMenuEvent.Raise(destination);
    NetworkGameManager::Singleton()->ExitGame();
}

} // namespace

void SinglePlayerManager::OnEnabled() {
    SkimmoRealTimeProvider::UseScaledTime = true;
    Keyboard::KeyChanged.Subscribe(this, &SinglePlayerManager::OnKeyChanged);
}

void SinglePlayerManager::OnDisabled() {
    // The flag is static and would otherwise outlast this mode and change how later ones measure
    // time.
    SkimmoRealTimeProvider::UseScaledTime = false;
    Keyboard::KeyChanged.Unsubscribe(this);
}

void SinglePlayerManager::OnDestroyed() {
    SingletonNetworkComponent::OnDestroyed();
    // Leaving while paused would otherwise carry the pause into whatever comes next.
    PauseManager::Unpause();
}

void SinglePlayerManager::OnSpawnedOnNetwork() {
    if (IsServer())
        StartMachineOnceThereIsABird();
    if (IsClient() && _pauseMenuUI.IsSet())
        Instantiate(_pauseMenuUI);
}

void SinglePlayerManager::OnDespawnedFromNetwork() {
    // There is no machine yet if the game ends before the first bird appears.
    if (_singlePlayerMachine)
        _singlePlayerMachine->DestroyImmediate();
}

Routine SinglePlayerManager::StartMachineOnceThereIsABird() {
    const Ref<SkimmoNetworkGameManager> game = SkimmoNetworkGameManager::Singleton();
    // Looks once a frame, since the server creates the bird some time after its player has
    // spawned.
    while (game->TrackedSkimmoBirds.Count() == 0)
        co_await NextFrame();
    _singlePlayerMachine = &Instantiate(_singlePlayerMachineTemplate);
}

void SinglePlayerManager::OnKeyChanged(Qt::Key key, bool isDown) {
    // Only the press restarts the round, not the release, and only while a game type manager
    // exists.
    if (const auto rules = SkimmoGameTypeManager::Singleton(); rules && key == Qt::Key_R && isDown) {
        // The cover lifts only once the bird has had a tick on the tee.
        PauseManager::Unpause();
        rules->RestartRound();
    }
}

void SinglePlayerManager::OnAppFocus(bool hasFocus) {
    if (!hasFocus)
        TryPause();
}

bool SinglePlayerManager::TryPause() {
    const auto rules = GameTypeManager::Singleton();
    const auto session = SessionManager::TryGetSingleton<SkimmoClientSessionManager>();
    // Any of these may be the case when the app loses focus during loading or leaving, and then
    // there is nothing to pause.
    if (TransitionManager::IsTransitioning() || !rules || !session)
        return false;
    if (session->MatchDetails().GameMode != SkimmoGameModeType::SinglePlayer ||
        rules->CurrentServerState() != ServerStateType::Play)
        return false;
    // The function is empty until a tutorial sets it, and calling an empty one would throw, so it
    // is tested first.
    if (MatchScreen::IsTutorialActive && MatchScreen::IsTutorialActive())
        return false;

    PauseManager::Pause(true);
    return true;
}

void SinglePlayerManager::GoToNextHoleAsync() {
    const auto session = SkimmoClientSessionManager::Singleton();
    const SkimmoMatchDetails& details = session->MatchDetails();
    if (details.IsSandbox)
        return;

    const Course* course = LevelDatabase::TryGetCourse(details.CourseID, true);
    if (!course) {
        Log::Error("Unable to load course with ID {0}", details.CourseID);
        return;
    }

    const Hole* hole = course->TryGetHole(details.HoleIndex);
    const Hole* next = hole ? LevelDatabase::TryGetNextHole(*hole) : nullptr;
    // The order of the tests matters: a next hole exists only if the current one was found, so
    // hole is not null when its world is read.
    if (!next || next->WorldID != hole->WorldID) {
        LeaveFor(MatchScreen::MenuDestination::WorldSelection);
    } else if (next->CourseID != hole->CourseID) {
        // Still in the same world but on another course, so the player picks from the courses.
        // Only a next hole on the same course is played straight on.
        LeaveFor(MatchScreen::MenuDestination::CourseSelection);
    } else {
        const auto nextDetails = SkimmoMatchDetails::CreateSinglePlayerMatchDetails(*next, details.GameType);
        // The new details are a separate value, built while the old ones are still readable,
        // because details refers to the session's own record. The payload must be in place before
        // the event, whose listeners load from it.
        session->SetMatchDetailsPayload(SkimmoSerialization::SerializeAllJObject(nextDetails));
        GoToNextHoleEvent.Raise();
    }
}

} // namespace pw

#include "moc_SinglePlayerManager.cpp"
