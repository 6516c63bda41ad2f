/*
 * Decides when the pause, restart and next hole buttons are there, and passes their presses on to
 * the match managers. The pause and restart buttons follow the match details for as long as these
 * change, while the next hole button is decided once, at start. A press does nothing if its
 * manager is absent.
 */
#include "Scripts/UI/Hud/HoleButtons.h"

#include "Scripts/DataManagement/Courses/LevelDatabase.h"
#include "Scripts/Framework/Network/GameTypeManager.h"
#include "Scripts/Gameplay/Simulation/Match/SinglePlayerManager.h"
#include "Scripts/Session/SkimmoClientSessionManager.h"

namespace pw {

PW_QML_TYPE(PauseButtonUI)
PW_QML_TYPE(RestartRoundNode)
PW_QML_TYPE(SkimmoRestartRoundNode)
PW_QML_TYPE(SkimmoNextHoleNode)

namespace {

Ref<SkimmoClientSessionManager> Session() {
    return SessionManager::TryGetSingleton<SkimmoClientSessionManager>();
}

void KeepForSinglePlayer(RectItem* button) {
    // Hidden first, so that the button stays away when there is no session to tell the mode.
    button->SetActive(false);
    if (!Session())
        return;
    const auto apply = [button](const SkimmoMatchDetails& details) {
        button->SetActive(details.GameMode == SkimmoGameModeType::SinglePlayer);
    };
    // The subscription belongs to the button rather than to the component that asked for it, and
    // the lambda holds only the button.
    Session()->SkimmoMatchDetailsChangedEvent.Subscribe(button, apply);
    apply(Session()->MatchDetails());
}

bool HasNextHole(const SkimmoMatchDetails& details) {
    if (details.GameMode == SkimmoGameModeType::FriendlyMatch || details.IsSandbox)
        return false;
    const Course* course = LevelDatabase::TryGetCourse(details.CourseID, true);
    // HoleIndex counts from 0: with 9 holes, index 7 gives 7 < 8 and has a next hole, while index
    // 8 is the last.
    return course && details.HoleIndex < course->HoleCount() - 1;
}

} // namespace

void PauseButtonUI::OnCreated() {
    KeepForSinglePlayer(_pauseButton);
}

void PauseButtonUI::PauseGame() {
    SinglePlayerManager::TryPause();
}

void RestartRoundNode::OnRestartPressed() {
    if (const auto rules = GameTypeManager::Singleton())
        rules->RestartRound();
}

void SkimmoRestartRoundNode::OnCreated() {
    KeepForSinglePlayer(_restartRoundButton);
}

void SkimmoNextHoleNode::OnStarted() {
    _nextRoundButton->SetActive(Session() && HasNextHole(Session()->MatchDetails()));
}

void SkimmoNextHoleNode::OnNextHolePressed() {
    if (const auto singlePlayer = SinglePlayerManager::Singleton())
        singlePlayer->GoToNextHoleAsync();
}

} // namespace pw

#include "moc_HoleButtons.cpp"
