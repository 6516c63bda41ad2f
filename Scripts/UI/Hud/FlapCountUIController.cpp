/*
 * Follows the local player's current bird and turns its flap count and cup entry into events for
 * the counter's display. Match details and game state changes both lead to ApplyMatchDetails,
 * which finds the player, links the bird and decides which nodes show. As it runs repeatedly,
 * every link is undone before it is made again.
 */
#include "Scripts/UI/Hud/FlapCountUIController.h"

#include "Scripts/Framework/Network/GameTypeManager.h"
#include "Scripts/Gameplay/Simulation/Bird/SkimmoNetworkBird.h"
#include "Scripts/Gameplay/Simulation/Loop/SkimmoNetworkGameManager.h"
#include "Scripts/Gameplay/Simulation/Loop/SkimmoNetworkPlayer.h"
#include "Scripts/Session/SkimmoClientSessionManager.h"
#include "Scripts/UI/Hud/FlapCounterNodes.h"

namespace pw {

PW_QML_TYPE(FlapCountUIController)

void FlapCountUIController::OnCreated() {
    _screenFlapCounterNode->Object().SetActive(false);
    _swishNode->Object().SetActive(false);
}

void FlapCountUIController::OnStarted() {
    const Ref<SkimmoClientSessionManager> session = SkimmoClientSessionManager::Singleton();
    session->SkimmoMatchDetailsChangedEvent.Subscribe(this, &FlapCountUIController::ApplyMatchDetails);
    GameTypeManager::ServerGameStateChangedEvent.Subscribe(this, &FlapCountUIController::OnServerGameStateChanged);
    // The event reports only later changes, so the details that are already there are applied by
    // hand.
    ApplyMatchDetails(session->MatchDetails());
}

// The details can arrive before the player and the hole do, and a second try at a hole need not change them.
void FlapCountUIController::OnServerGameStateChanged(ServerStateType serverState) {
    if (serverState != ServerStateType::Countdown && serverState != ServerStateType::Play)
        return;
    // A stopped routine never reaches its own HideSwishUI, so that is raised here. The counter
    // needs no hiding, because ApplyMatchDetails shows it again.
    if (_swish.IsRunning()) {
        _swish.Stop();
        HideSwishUI.Raise();
    }
    ApplyMatchDetails(SkimmoNetworkGameManager::MatchDetails());
}

void FlapCountUIController::ApplyMatchDetails(const SkimmoMatchDetails& details) {
    const Ref<SkimmoNetworkGameManager> game = SkimmoNetworkGameManager::Singleton();
    _localNetworkPlayer = game ? game->GetLocalNetworkPlayer() : nullptr;
    if (!_localNetworkPlayer)
        return;
    LinkToCurrentBird();
    auto& birdChanged = _localNetworkPlayer->CurrentBirdReference.OnValueChanged;
    // Keeps a single handler however often the details are applied to the same player.
    birdChanged.Unsubscribe(this);
    birdChanged.Subscribe(this, [this] { LinkToCurrentBird(); });

    // The swish belongs to every lowest-flaps match, the screen counter just to single-player
    // ones. A multiplayer match of that type has the first without the second.
    const bool countsFlaps = details.GameType == SkimmoGameType::LowestFlaps;
    _screenFlapCounterNode->Object().SetActive(countsFlaps && details.GameMode == SkimmoGameModeType::SinglePlayer);
    _swishNode->Object().SetActive(countsFlaps);
    ShowFlapCounter.Raise();
}

void FlapCountUIController::LinkToCurrentBird() {
    SkimmoNetworkBird* bird = _localNetworkPlayer->CurrentBird();
    // Between two birds the old link and its count stay in place.
    if (!bird)
        return;
    // This also covers linking the same bird twice, which would otherwise double its handlers.
    if (_bird) {
        _bird->BirdEnteredCupEvent.Unsubscribe(this);
        _bird->PropertyChanged.Unsubscribe(this);
    }
    _bird = bird;
    bird->BirdEnteredCupEvent.Subscribe(this, &FlapCountUIController::OnBirdEnteredCup);
    bird->PropertyChanged.Subscribe(this, &FlapCountUIController::OnBirdPropertyChanged);
    SetFlapCount(bird->FlapCount());
}

void FlapCountUIController::OnBirdPropertyChanged(std::string_view name) {
    if (name == "FlapCount")
        SetFlapCount(_bird->FlapCount());
}

void FlapCountUIController::SetFlapCount(int count) {
    // The new count is stored before the event is raised. Going from 3 to 4 raises (3, 4), and a
    // repeated 4 raises nothing, so the property and the cup may both report the same count.
    if (const int old = std::exchange(_flapCounter, count); old != count)
        FlapCountChanged.Raise(old, count);
}

void FlapCountUIController::OnBirdEnteredCup(int flapCount, bool didSwish) {
    // The final count goes out first, so that the swish sequence starts from it.
    SetFlapCount(flapCount);
    _swish.Stop();
    if (didSwish)
        _swish = SwishRoutine();
    else
        HideFlapCounter.Raise();
}

Routine FlapCountUIController::SwishRoutine() {
    // The full count stays up for the bounce and the first pause, then the minus one plays, and
    // after the last pause both displays hide. _flapCounter itself is not lowered here.
    ShowFlapCountBeforeSwish.Raise();
    ShowSwishUI.Raise();
    co_await DelayRealtime(BounceInTime + InitialStickTime);
    DoSwishMinusOne.Raise();
    co_await DelayRealtime(EndingStickTime);
    HideFlapCounter.Raise();
    HideSwishUI.Raise();
}

} // namespace pw

#include "moc_FlapCountUIController.cpp"
