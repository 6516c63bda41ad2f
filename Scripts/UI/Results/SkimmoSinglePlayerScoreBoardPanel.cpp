/*
 * Ties the results board to the match. The server's states lead to OnPlay, which notes the
 * progress before the hole, and to OnRoundEnd, which adds the outcome, shows the panel and starts
 * the stages. Course ranks reach _summary through an event that is subscribed between the two. The
 * buttons either move the sequence on through _nextButtonClickedFlag or lock the canvas group and
 * leave, and HidePanel or OnDestroyed takes back the backdrop and the muffled music.
 */
#include "Scripts/UI/Results/SkimmoSinglePlayerScoreBoardPanel.h"

#include "Platform/Audio/AudioMixer.h"
#include "Platform/Tween/Tweens.h"
#include "Scripts/Gameplay/Simulation/Bird/SkimmoNetworkBird.h"
#include "Scripts/Gameplay/Simulation/Loop/SkimmoNetworkGameManager.h"
#include "Scripts/Gameplay/Simulation/Match/SinglePlayerManager.h"
#include "Scripts/Gameplay/Simulation/Match/SkimmoGameTypeManager.h"
#include "Scripts/Infrastructure/Transitions/TransitionManager.h"
#include "Scripts/Session/SkimmoClientSessionManager.h"
#include "Scripts/UI/Audio/SkimmoMusicPlayer.h"
#include "Scripts/UI/Menus/BackButtonListener.h"
#include "Scripts/UI/Menus/MenuPanel.h"
#include "Scripts/UI/Pause/HoleMenus.h"
#include "Scripts/UI/Screen/MatchBackdrop.h"

namespace pw {

PW_QML_TYPE(SkimmoSinglePlayerScoreBoardPanel)

namespace {

using Board = SkimmoSinglePlayerScoreBoardPanel;

constexpr float MuffledCutoff = 500;

void FilterMusic(float cutoff, float seconds) {
    if (const Ref<SkimmoMusicPlayer> music = SkimmoMusicPlayer::Instance())
        music->FadeLowPassFilter(cutoff, seconds);
}

} // namespace

void Board::OnCreated() {
    TarvoUIPanel::OnCreated();
    _uiRoot->SetActive(false);
    GameTypeManager::ServerGameStateChangedEvent.Subscribe(this, &Board::OnServerGameStateChanged);
    BackButtonListener::PressedEvent.Subscribe(this, &Board::OnBackButtonPressed);
    _homeButton->OnClick.Subscribe(this, &Board::OnHomeClicked);
    _holesButton->OnClick.Subscribe(this, &Board::OnHolesClicked);
    _retryButton->OnClick.Subscribe(this, &Board::OnRetryClicked);
    _nextButton->OnClick.Subscribe(this, [this] { OnNextClicked(); });
}

void Board::OnDestroyed() {
    // If the board still shows, HidePanel hasn't run, so the backdrop and the music filter, which
    // are reached through statics and could outlast the board, are reset here without a fade.
    if (!IsShowing)
        return;
    MatchBackdrop::Clear();
    FilterMusic(AudioMixer::UnfilteredCutoff, 0);
}

void Board::OnServerGameStateChanged(ServerStateType serverState) {
    const auto session = SessionManager::TryGetSingleton<SkimmoClientSessionManager>();
    const auto rules = SkimmoGameTypeManager::Singleton();
    if (!session || !rules || session->MatchDetails().GameMode != SkimmoGameModeType::SinglePlayer)
        return;
    if (serverState == ServerStateType::Play)
        OnPlay(&session->AccountDetails().SinglePlayerDetails, rules->CurrentHole);
    else if (serverState == ServerStateType::RoundEnd)
        OnRoundEnd();
}

void Board::OnPlay(const SkimmoSinglePlayerDetails* singlePlayerDetails, const Hole* hole) {
    _summary.InitModel(singlePlayerDetails, hole);
    SkimmoSinglePlayerDetails::NewCourseRankAchieved.Subscribe(this, &Board::NewCourseRankAchievedEventHandler);
}

void Board::NewCourseRankAchievedEventHandler(const std::string&, SkimmoStarRankType newRankAchieved,
                                              const SkimmoReward& courseRewards) {
    _summary.AddCourseRank(newRankAchieved, courseRewards);
}

void Board::OnRoundEnd() {
    // Done before the checks, so that the early return ends the subscription too, as on the
    // training ground, where no board appears.
    SkimmoSinglePlayerDetails::NewCourseRankAchieved.Unsubscribe(this);
    const auto session = SessionManager::TryGetSingleton<SkimmoClientSessionManager>();
    const auto rules = SkimmoGameTypeManager::Singleton();
    const auto game = SkimmoNetworkGameManager::Singleton();
    const SkimmoNetworkBird* bird = game ? game->FindLocalNetworkBird() : nullptr;
    if (!session || !rules || !bird || session->MatchDetails().CourseID == TRAINING_GROUND_COURSE_ID)
        return;
    OnRoundEnd(&session->MatchDetails(), &rules->CurrentMatchResults(), rules->CurrentHole,
               &session->AccountDetails().SinglePlayerDetails, bird->NetworkObjectId());
}

void Board::OnRoundEnd(const SkimmoMatchDetails* matchDetails, const SkimmoMatchResult* matchResult, const Hole* hole,
                       const SkimmoSinglePlayerDetails* singlePlayerDetails, ObjectId birdNetworkObjectId) {
    // Needed here as well, because a caller may use this overload directly, without the one above.
    SkimmoSinglePlayerDetails::NewCourseRankAchieved.Unsubscribe(this);
    // The model is completed before the sequence starts, since the sequence picks its stages by
    // the rewards in it.
    _summary.UpdateModel(matchDetails, matchResult, hole, singlePlayerDetails, birdNetworkObjectId);
    _hole = hole;
    _isSandbox = matchDetails && matchDetails->IsSandbox;
    ShowPanel();
    // A sequence still running from an earlier result would go on changing the same items.
    _summarySequence.Stop();
    _summarySequence = PlaySummarySequence();
}

// The client's lobby state shows the board again while it is presenting, which must not set it back.
void Board::ShowPanel(Callback onShowEvent) {
    if (IsShowing)
        return;
    _presentationStage = PresentationStage::Opening;
    // HidePanel's fade takes 1 second and deactivates the object at its end, which would close a
    // board that was reopened within that time.
    Tweens::Kill(_uiContentCanvasGroup);
    Object().SetActive(true);
    FilterMusic(MuffledCutoff, 2);
    TarvoUIPanel::ShowPanel(std::move(onShowEvent));
}

void Board::HidePanel(Callback onHideEvent) {
    // Only the first of several calls gets through; the later ones return without calling their
    // onHideEvent.
    if (!std::exchange(IsShowing, false))
        return;
    _presentationStage = PresentationStage::Closing;
    _summarySequence.Stop();
    LockButtons();
    MatchBackdrop::Hide(0.2f);
    FilterMusic(AudioMixer::UnfilteredCutoff, 1);
    Tweens::Kill(_uiContentCanvasGroup);
    Tweens::Fade(_uiContentCanvasGroup, 0, 1).OnComplete([this, onHideEvent = std::move(onHideEvent)] {
        Object().SetActive(false);
        if (onHideEvent)
            onHideEvent();
        PanelHideEvent.Raise();
    });
}

void Board::LockButtons() {
    _canvasGroup->SetInteractable(false);
}

void Board::OnHomeClicked() {
    LockButtons();
    LeaveForHome();
}

void Board::OnHolesClicked() {
    LockButtons();
    LeaveForHoleSelection();
}

void Board::OnRetryClicked() {
    if (const auto rules = GameTypeManager::Singleton()) {
        // Locked only once the rules are found; otherwise the player would be left with dead
        // buttons and no restart.
        LockButtons();
        rules->RestartRound();
    }
}

Task<> Board::OnNextClicked() {
    // Before the last stage a click just releases WaitForNext; on the last it leaves for the next
    // hole.
    if (!IsLastStage()) {
        _nextButtonClickedFlag = true;
        co_return;
    }
    const Ref<SinglePlayerManager> singlePlayer = SinglePlayerManager::Singleton();
    if (!singlePlayer)
        co_return;
    LockButtons();
    co_await TransitionManager::Instance()->FadeInAsync();
    // Comes after the awaited fade, so that the backdrop doesn't vanish in plain view.
    MatchBackdrop::Clear();
    singlePlayer->GoToNextHoleAsync();
}

void Board::OnBackButtonPressed() {
    // A menu that is open or moving takes precedence. Otherwise back acts as Next until the last
    // stage, and there as the button for the hole selection.
    if (MenuPanel::TraceStack().empty() && !MenuPanel::IsTransitioning())
        (IsLastStage() ? _holesButton : _nextButton)->OnSubmit();
}

} // namespace pw

#include "moc_SkimmoSinglePlayerScoreBoardPanel.cpp"
