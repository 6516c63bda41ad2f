/*
 * Remembers that a rewarding moment has happened and asks AppReviewManager for a review once the
 * player returns from the game scene to the main menu. Round ends and star changes only set a
 * pending flag; the scene change, or OnGoingToMenuFromGame, consumes it. The previous scene's name
 * is tracked to recognise that return. The debug button skips the flag and the gate.
 */
#include "Scripts/Services/Review/SkimmoAppReviewRequester.h"

#include "Platform/Scene/Scenes.h"
#include "Scripts/DataManagement/Account/SkimmoSinglePlayerDetails.h"
#include "Scripts/Framework/Network/GameTypeManager.h"
#include "Scripts/Gameplay/Simulation/States/SkimmoConnect_State.h"
#include "Scripts/Infrastructure/Utilities/LaunchOptions.h"
#include "Scripts/Services/Review/AppReviewManager.h"
#include "Scripts/Session/SkimmoClientSessionManager.h"
#include "Scripts/UI/MainMenu/MainMenuManager.h"

namespace pw {

PW_QML_TYPE(SkimmoAppReviewRequester)

void SkimmoAppReviewRequester::OnCreated() {
    Object().KeepAcrossScenes();
    // Must be set before the button is updated, which reads the scene from this field.
    _oldScene = Scenes::Active().Name();
    ShowDebugRateButtonInMainMenu();
}

void SkimmoAppReviewRequester::ShowDebugRateButtonInMainMenu() {
    // The game's own top bar holds its counters where the button sits.
    _debugRateButton->Object().SetActive(LaunchOptions::Current.DebugRate && _oldScene == MainMenuManager::SceneName);
}

void SkimmoAppReviewRequester::OnEnabled() {
    _debugRateButton->OnClick.Subscribe(this, &SkimmoAppReviewRequester::OnDebugRateButtonClicked);
    Scenes::ActiveSceneChanged.Subscribe(this, &SkimmoAppReviewRequester::OnActiveSceneChanged);
    GameTypeManager::RoundOverEvent.Subscribe(this, &SkimmoAppReviewRequester::OnRoundOver);
    SkimmoSinglePlayerDetails::PlayerStarsChangedEvent.Subscribe(this, &SkimmoAppReviewRequester::OnPlayerStarsChanged);
}

// Mirrors OnEnabled line by line; an event added there needs its counterpart here.
void SkimmoAppReviewRequester::OnDisabled() {
    _debugRateButton->OnClick.Unsubscribe(this, &SkimmoAppReviewRequester::OnDebugRateButtonClicked);
    Scenes::ActiveSceneChanged.Unsubscribe(this, &SkimmoAppReviewRequester::OnActiveSceneChanged);
    GameTypeManager::RoundOverEvent.Unsubscribe(this, &SkimmoAppReviewRequester::OnRoundOver);
    SkimmoSinglePlayerDetails::PlayerStarsChangedEvent.Unsubscribe(this,
                                                                   &SkimmoAppReviewRequester::OnPlayerStarsChanged);
}

void SkimmoAppReviewRequester::OnActiveSceneChanged() {
    const std::string scene = Scenes::Active().Name();
    // Entering the menu from any other scene, such as at start-up, keeps the request pending.
    if (scene == MainMenuManager::SceneName && _oldScene == SkimmoConnect_State::GameSceneName)
        SendPendingRequest();
    // Updated only after the comparison above, which needs the scene just left, and before the
    // button check, which needs the new one.
    _oldScene = scene;
    ShowDebugRateButtonInMainMenu();
}

void SkimmoAppReviewRequester::OnGoingToMenuFromGame() {
    SendPendingRequest();
}

void SkimmoAppReviewRequester::SendPendingRequest() {
    // The flag is cleared before asking, so one moment leads to one request at most. If the gate
    // refuses it, the request is dropped and a new moment is needed.
    if (!std::exchange(_shouldRequestReviewOnMainMenu, false))
        return;
    AppReviewManager::RequestInAppReview();
}

void SkimmoAppReviewRequester::OnRoundOver() {
    const Ref<SkimmoClientSessionManager> session = SkimmoClientSessionManager::Singleton();
    // An early return while a request is pending also keeps the single-player case from
    // overwriting true with false.
    if (_shouldRequestReviewOnMainMenu || !session)
        return;
    switch (session->MatchDetails().GameMode) {
    case SkimmoGameModeType::FriendlyMatch: _shouldRequestReviewOnMainMenu = true; break;
    case SkimmoGameModeType::SinglePlayer:
        // Strictly above the limit: 150 stars do not ask, 151 do.
        _shouldRequestReviewOnMainMenu = session->GetTotalStars() > TotalStarsBeforeSinglePlayerPrompts;
        break;
    }
}

void SkimmoAppReviewRequester::OnPlayerStarsChanged(int totalStars) {
    // The first total reported is only a starting point, so stars from earlier runs do not count
    // as newly earned.
    if (_currentStarCount == -1)
        _currentStarCount = totalStars;
    if (_shouldRequestReviewOnMainMenu)
        return;
    // With a reference of 20, a total of 26 does nothing, while 27 sets the flag and becomes the
    // new reference. While a request is pending the reference stays put, so stars earned meanwhile
    // count towards the next one.
    if (std::abs(totalStars - _currentStarCount) >= StarsEarnedBeforePrompt) {
        _shouldRequestReviewOnMainMenu = true;
        _currentStarCount = totalStars;
    }
}

void SkimmoAppReviewRequester::OnDebugRateButtonClicked() {
    AppReviewManager::OnRateButtonPressed();
}

} // namespace pw

#include "moc_SkimmoAppReviewRequester.cpp"
