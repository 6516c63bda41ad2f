/*
 * Shows the standings after a round and, once the match is over, stays through the lobby with an
 * ending of its own. `Setup` ties the scene to the round end, the lobby and the match results, and
 * each new set of results restarts `PlaySummaryRoutine` from a hidden screen. That routine builds
 * the podiums in their old order while the match is still visible, fades in, plays the round's
 * scores and then moves the birds to their new slots. `UnloadScene` ends it all, and `OnDestroyed`
 * takes back the dimming, the blur and the music filter.
 */
#include "Scripts/UI/MatchSummary/MatchSummaryUi.h"

#include "Platform/Core/Random.h"
#include "Platform/Scene/Scenes.h"
#include "Platform/Tween/Tweens.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/Layout.h"
#include "Scripts/Gameplay/Simulation/Bird/SkimmoNetworkBird.h"
#include "Scripts/Gameplay/Simulation/Match/FriendlyMatchManager.h"
#include "Scripts/Gameplay/Simulation/Match/SkimmoConstants.h"
#include "Scripts/Gameplay/Simulation/Match/SkimmoGameTypeManager.h"
#include "Scripts/Gameplay/Simulation/States/SkimmoClientStates.h"
#include "Scripts/UI/Audio/SkimmoMusicPlayer.h"
#include "Scripts/UI/MatchSummary/PlayerPodium.h"
#include "Scripts/UI/Screen/BlurGameCamera.h"
#include "Scripts/UI/Screen/OverlayBackground.h"
#include "Scripts/UI/Screen/SendOffscreen.h"
#include "Scripts/UI/Standings/SkimmoRoundEndPanel.h"

namespace pw {

PW_QML_TYPE(MatchSummaryUi)

namespace {

constexpr const char* SceneName = "SkimmoMatchSummaryScene";
// Together these two last as long as the server's round end.
constexpr float SecondsBeforeSummary = 1.5f;
constexpr float NextHoleSeconds = 8;
constexpr float OpenFilterCutoff = 22000;

void BringBack(RectItem* corner) {
    Tweens::Kill(corner);
    Tweens::MoveAnchoredX(corner, 0, 0.3f).SetEase(Ease::OutBack);
}

} // namespace

std::map<ObjectId, int> MatchSummaryUi::GetPlayerLevels(const std::vector<ObjectId>& birds) {
    const auto rules = SkimmoGameTypeManager::Singleton();
    std::map<ObjectId, int> levels;
    for (const ObjectId id : birds) {
        // Makes the entry with level 0 before the lookup, so that a bird that is not found is
        // still in the map and `levels.at` in the callers cannot throw for it.
        int& level = levels[id];
        if (!rules)
            level = Random::Range(1, 5);
        else if (const SkimmoNetworkBird* bird = rules->TryGetTrackedBirdWithNetworkId(id))
            level = bird->BirdDetails.Value().PlayerLevel;
        else
            Log::Error("Failed to get {0} and/or {1} from ID '{2}'.", "SkimmoNetworkPlayer", "SkimmoNetworkBird", id);
    }
    return levels;
}

// Sorts from the highest down by total score, then level, then round score. Of two birds with a
// total of 12, the one at level 3 comes before the one at level 2, whatever they scored this
// round. A bird without a result counts as -1 and so comes after one with 0 points. Full ties keep
// the ascending ids of the map, since the sort is stable. Each id in `levels` gets a place, so two
// rounds sorted with the same levels hold the same birds.
std::vector<ObjectId> MatchSummaryUi::PodiumOrder(const RoundResult& round, const std::map<ObjectId, int>& levels) {
    std::vector<ObjectId> order;
    for (const auto& [id, level] : levels)
        order.push_back(id);
    std::ranges::stable_sort(order, std::greater(), [&](ObjectId id) {
        const BirdRoundResult* result = round.TryGetBirdResult(id);
        return std::tuple(result ? result->TotalScore : -1, levels.at(id), result ? result->RoundScore : 0);
    });
    return order;
}

void MatchSummaryUi::OnStarted() {
    Scenes::ActiveSceneChanged.Subscribe(this, &MatchSummaryUi::UnloadScene);
    Setup();
}

void MatchSummaryUi::Setup() {
    const auto rules = SkimmoGameTypeManager::Singleton();
    _roundEndState = Scenes::Find<SkimmoClientRoundEnd_State>();
    if (!rules || !_roundEndState || !_roundEndState->IsStateActive) {
        UnloadScene();
        return;
    }

    _isFollowingMatch = true;
    if (const auto lobby = FriendlyMatchManager::Singleton())
        lobby->StartFriendlyMatchEvent.Subscribe(this, &MatchSummaryUi::UnloadScene);
    // A guest who has only just joined learns from the results, after this, whether the match is over.
    _roundEndState->ExitStateEvent.Subscribe(this, [this] {
        // A finished match stays on show when the client goes on to the lobby, and goes when the
        // lobby is left.
        if (!_isGameOver)
            UnloadScene();
    });
    _lobbyState = Scenes::Find<SkimmoClientLobby_State>();
    _lobbyState->EnterStateEvent.Subscribe(this, &MatchSummaryUi::OnLobbyStateEntered);
    _lobbyState->ExitStateEvent.Subscribe(this, &MatchSummaryUi::UnloadScene);
    rules->MatchResultsChangedEvent.Subscribe(this, &MatchSummaryUi::OnMatchResultsChanged);
    // Results that came before the subscription raise no further event, so the current ones are
    // taken now. If there are none yet, the call returns and the event brings them.
    OnMatchResultsChanged(rules->CurrentMatchResults());
}

// The client's states go with the match, without being left first.
void MatchSummaryUi::OnFrameUpdate() {
    // The flag keeps this quiet until `Setup` has found a round end to follow, and again after the
    // first unload.
    if (_isFollowingMatch && !_roundEndState)
        UnloadScene();
}

void MatchSummaryUi::UnloadScene() {
    _isFollowingMatch = false;
    SetShown(false);
    // `RestoreScrollPosition` reads this, so that the row can open where it was last scrolled to.
    s_lastScrollPositionX = _podiumScrollRect->Content().AnchoredPosition().X;
    // The unloading is asynchronous, and a routine still waiting could meanwhile fade the hidden
    // screen in again.
    StopAllRoutines();
    Scenes::UnloadAsync(SceneName);
}

void MatchSummaryUi::OnDestroyed() {
    // Other screens use the same dimmer, blur and music, so they are reset only if this summary
    // got as far as `FadeInScreenRoutine`.
    if (!_hasBackdrop)
        return;
    if (const auto dimmer = OverlayBackground::Instance())
        dimmer->Hide();
    if (const auto blur = BlurGameCamera::Instance())
        blur->Unblur(0);
    if (const auto music = SkimmoMusicPlayer::Instance())
        music->FadeLowPassFilter(OpenFilterCutoff, 2);
}

void MatchSummaryUi::SetShown(bool isShown) {
    CanvasGroup& group = Require<CanvasGroup>();
    // A running fade would overwrite the alpha set next.
    Tweens::Kill(&group);
    group.SetAlpha(isShown ? 1 : 0);
    group.SetInteractable(isShown);
    group.SetBlocksRaycasts(isShown);
}

void MatchSummaryUi::OnMatchResultsChanged(const SkimmoMatchResult& results) {
    if (results.RoundResults.empty())
        return;
    // Kept as copies, because the routine reads both rounds over many frames after this call has
    // returned.
    _currentRoundResult = *results.GetLatestRoundResult();
    _previousRoundResult = *results.GetPreviousRoundResult();
    if (const auto rules = SkimmoGameTypeManager::Singleton())
        _isGameOver = rules->IsGameOver();

    // Results can change while a summary is playing. The old routine must stop before the new one
    // destroys the slots whose podiums it is using.
    StopAllRoutines();
    SetShown(false);
    _confettiParticles->Stop();
    _confettiParticles->Clear();
    ResetCorners();
    PlaySummaryRoutine();
}

int MatchSummaryUi::PointsToWin() const {
    const auto rules = SkimmoGameTypeManager::Singleton();
    // Without rules it is three points for each bird, so 24 for eight.
    return rules ? rules->PointsToWinMatch.Value() : 3 * static_cast<int>(_currentRoundResult.BirdResults.size());
}

void MatchSummaryUi::ResetCorners() {
    for (RectItem* corner : {_topRightCornerTransform, _bottomRightCornerTransform}) {
        Tweens::Kill(corner);
        corner->SetAnchoredPosition({});
    }
    _pointsToWinText->SetArguments(PointsToWin());
    _pointsToWinParentTransform->SetActive(true);
    _matchCompleteParentTransform->SetActive(false);
    _nextHoleParentTransform->SetActive(!_isGameOver);
    _returningParentTransform->SetActive(_isGameOver);
    // At the end of a match this corner waits off the screen until `OnLobbyStateEntered` brings it
    // back with its timer.
    if (_isGameOver)
        TransformExtensions::SendOffscreen(*_bottomRightCornerTransform, ScreenEdge::Right, 0);
    // The lobby may have been entered before these results came, in which case its event has
    // already passed without effect.
    if (_lobbyState && _lobbyState->IsStateActive)
        OnLobbyStateEntered();
}

void MatchSummaryUi::OnLobbyStateEntered() {
    if (!_isGameOver)
        return;
    BringBack(_bottomRightCornerTransform);
    const auto birdCount = static_cast<float>(_currentRoundResult.BirdResults.size());
    _returningTimerNode->Setup(SkimmoGameTypeManager::MatchDetails().GameOverDuration +
                                   SkimmoConstants::ExtraReturnTimePerPlayer * birdCount,
                               true, true);
}

Routine MatchSummaryUi::PlaySummaryRoutine() {
    // Started but not yet awaited, so the podiums are built during the delay below. Eight birds
    // take about eight frames, or 0.13 s at 60 frames a second, and the later `co_await` then has
    // nothing left to wait for.
    const Routine podiums = SetupPodiumsRoutine();
    co_await Delay(SecondsBeforeSummary);
    // Started right after the delay and not after the podiums, so that the two times add up to 1.5
    // + 8 = 9.5 s however long the building takes.
    if (!_isGameOver)
        _nextHoleTimerNode->Setup(NextHoleSeconds, true, true);
    co_await podiums;

    // A guest may hear of the round's end before the tick record in which the last bird finished.
    for (PlayerPodium* podium : _playerPodiums)
        podium->UpdateGameModeScore();
    co_await FadeInScreenRoutine(0.4f);
    co_await Delay(1);
    co_await DisplayRoundScoreAnimationsRoutine();
    // Only the ending needs this time. After an ordinary round the routine is done once the moves
    // have begun.
    const float moveSeconds = MovePlayersToNewPodiums();
    if (_isGameOver)
        co_await PlayEndingRoutine(moveSeconds);
}

// One podium in each frame, since the match is still on the screen.
Routine MatchSummaryUi::SetupPodiumsRoutine() {
    const std::map<ObjectId, int> oldRanks = _previousRoundResult.GetRanksForPlayers();
    const std::map<ObjectId, int> newRanks = _currentRoundResult.GetRanksForPlayers();
    std::vector<ObjectId> birds;
    for (const auto& [id, rank] : newRanks)
        birds.push_back(id);
    const std::map<ObjectId, int> levels = GetPlayerLevels(birds);
    const std::vector<ObjectId> oldOrder = PodiumOrder(_previousRoundResult, levels);
    const std::vector<ObjectId> newOrder = PodiumOrder(_currentRoundResult, levels);

    CreatePodiumSlots(birds.size());
    for (const ObjectId id : birds) {
        const auto slotIn = [&](const std::vector<ObjectId>& order) {
            // The slot's number is the bird's place in the order. A bird that was third and is now
            // first is created in slot 2 and given slot 0 as its target. The search cannot miss,
            // since both orders are made from the levels of these same birds.
            return _podiumScrollRect->Content().Children().at(std::ranges::find(order, id) - order.begin());
        };
        const int newRank = newRanks.at(id);
        PlayerPodium& podium = Instantiate<PlayerPodium>(_podiumTemplate, slotIn(oldOrder));
        // A bird with no rank in the previous round starts with its new one, so its rank does not
        // change on the podium.
        podium.SetupView(oldRanks.contains(id) ? oldRanks.at(id) : newRank, *_currentRoundResult.TryGetBirdResult(id),
                         newRank, PointsToWin(), *slotIn(newOrder), levels.at(id));
        _playerPodiums.emplace_back(&podium);
        co_await NextFrame();
    }
    RestoreScrollPosition();
}

void MatchSummaryUi::CreatePodiumSlots(std::size_t count) {
    RectItem& row = _podiumScrollRect->Content();
    _playerPodiums.clear();
    // Removed at once, because the podiums find their slots by index among the row's children and
    // old slots would shift the count.
    for (RectItem* slot : row.ChildRects())
        slot->DestroyImmediate();
    for (std::size_t index = 0; index < count; ++index)
        Instantiate(_podiumSlotTemplate, &row).SetName(fmt::format("Podium Slot {0}", index));
    _podiumScrollRect->SetHorizontal(count > PodiumCenterThreshold);
    // Lays the new slots out now, before podiums are set up against them in this same frame.
    Layout::Flush();
}

void MatchSummaryUi::RestoreScrollPosition() {
    // The row starts from zero when there is no earlier round to compare with, or when it is too
    // short to scroll.
    if (_currentRoundResult.Round == _previousRoundResult.Round || _playerPodiums.size() <= PodiumCenterThreshold)
        s_lastScrollPositionX = 0;
    _podiumScrollRect->Content().SetAnchoredPosition({s_lastScrollPositionX, 0});
    // Momentum left from a drag would carry the row away from the position just set.
    _podiumScrollRect->StopMovement();
}

Routine MatchSummaryUi::FadeInScreenRoutine(float seconds) {
    // Also switches input on and kills an older fade. Its full alpha does not last, as the fade
    // below starts from 0.
    SetShown(true);
    Tweens::Fade(&Require<CanvasGroup>(), 1, seconds).From(0);
    if (auto* winnerLine = Scenes::Find<SkimmoRoundEndPanel>())
        winnerLine->HidePanel();

    // Set before the effects begin, so that `OnDestroyed` takes them back even if the scene goes
    // in the middle of the fade.
    _hasBackdrop = true;
    if (const auto dimmer = OverlayBackground::Instance())
        dimmer->ShowBackground(Require<Canvas>(), seconds);
    if (const auto blur = BlurGameCamera::Instance())
        blur->Blur(0.5f);
    if (const auto music = SkimmoMusicPlayer::Instance())
        music->FadeLowPassFilter(LowPassFilterCutoff, 2 * seconds);
    co_await Delay(seconds);
}

Routine MatchSummaryUi::DisplayRoundScoreAnimationsRoutine() {
    float seconds = 0;
    for (PlayerPodium* podium : _playerPodiums)
        seconds = podium->PlayRoundScoreAnimation().Duration();
    co_await Delay(seconds + 0.75f);
}

// The podiums all move at the same time, so the longest move counts: 0.5, 0.9 and 0.7 s give 0.9.
float MatchSummaryUi::MovePlayersToNewPodiums() {
    float seconds = 0;
    for (PlayerPodium* podium : _playerPodiums)
        seconds = std::max(seconds, podium->PlayPodiumTransition(_isGameOver).Duration());
    return seconds;
}

Routine MatchSummaryUi::PlayEndingRoutine(float moveSeconds) {
    // The corner changes its content at the far end of its way out, halfway through the podiums'
    // moves. If those take 2 s, the swap comes at 1 s, the confetti at 2 s and the corner's return
    // at 3 s.
    Tweens::MoveAnchoredX(_topRightCornerTransform, 1000, moveSeconds / 2).OnComplete([this] {
        _pointsToWinParentTransform->SetActive(false);
        _matchCompleteParentTransform->SetActive(true);
    });
    co_await Delay(moveSeconds);
    _confettiParticles->Play();
    co_await Delay(1);
    BringBack(_topRightCornerTransform);
}

} // namespace pw

#include "moc_MatchSummaryUi.cpp"
