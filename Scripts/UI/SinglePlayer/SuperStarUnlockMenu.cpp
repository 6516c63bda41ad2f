/*
 * Runs the superstar announcement from start to exit. When the menu starts with it pending, Show
 * writes the reward totals, hides what comes later, waits for a free moment to push itself and
 * reveals the star; a later call to ShowRewardsView adds the totals and the footer. AnimationState
 * tells other presentations whether to wait, from the active menu, the tutorial flag and two
 * shared marks: HasSeenSuperstarsMenu, set once the star view begins, and s_isCancelled, set when
 * there is no progress to show.
 */
#include "Scripts/UI/SinglePlayer/SuperStarUnlockMenu.h"

#include "Platform/Audio/AudioExtensions.h"
#include "Platform/Tween/Tweens.h"
#include "Scripts/DataManagement/Account/SuperstarReveal.h"
#include "Scripts/UI/Audio/SkimmoMusicPlayer.h"
#include "Scripts/UI/Screen/MatchBackdrop.h"
#include "Scripts/UI/Screen/OverlayBackground.h"
#include "Scripts/UI/SinglePlayer/LocalAccount.h"

namespace pw {

PW_QML_TYPE(SuperStarUnlockMenu)

namespace {

constexpr float RevealDuration = 0.5f;
constexpr float StarRevealDuration = 0.6f;
constexpr float HiddenFooterX = 1000;
// The twelfth root of two, by which a pitch is multiplied to rise one semitone.
constexpr float Semitone = 1.059463f;

/// The announcement is pending but cannot be shown, so nothing should wait for it.
bool s_isCancelled = false;

bool IsPending() {
    return !SuperstarReveal::HasSeenSuperstarsMenu && SuperstarReveal::ShouldShowSuperStarsEvent();
}

void PopIn(RectItem* item, float seconds) {
    // The scale read below is the one to grow to, so an earlier tween is ended first; a scale
    // caught halfway would become the full size.
    Tweens::Kill(item, true);
    item->SetActive(true);
    Tweens::Scale(item, item->LocalScale(), seconds).From(0.0f).SetEase(Ease::OutBack);
}

void FadeUp(AudioSource* source, float volume) {
    // A FadeAway left running would stop the source when it completes.
    Tweens::Kill(source);
    source->SetVolume(0);
    source->Play();
    AudioExtensions::FadeVolume(source, volume, 1);
}

void FadeAway(AudioSource* source) {
    Tweens::Kill(source);
    AudioExtensions::FadeVolume(source, 0, 1).OnComplete([source] { source->Stop(); });
}

} // namespace

UIAnimationState SuperStarUnlockMenu::AnimationState() {
    if (dynamic_cast<SuperStarUnlockMenu*>(ActiveMenu()) || IsTutorialRunning)
        return UIAnimationState::Running;
    // Idle also covers a pending announcement that was cancelled; reporting Queued would keep the
    // course tiles waiting.
    return IsPending() && !s_isCancelled ? UIAnimationState::Queued : UIAnimationState::Idle;
}

void SuperStarUnlockMenu::OnCreated() {
    MenuPanel::OnCreated();
    const SkimmoAccountDetails* account = LocalAccount();
    SuperstarReveal::HasSeenSuperstarsMenu = account && account->TutorialProgress.IsTutorialComplete(TutorialId);
    // Static, so it outlives the menu and has to be reset for each new one.
    s_isCancelled = false;
    _nextButton->OnClick.Subscribe(this, &MenuPanel::Pop);
}

void SuperStarUnlockMenu::OnStarted() {
    MenuPanel::OnStarted();
    if (IsPending())
        Show();
}

void SuperStarUnlockMenu::OnDestroyed() {
    // For a menu destroyed while still open, when ExitTransition has not hidden the backdrop.
    if (IsActive())
        MatchBackdrop::Clear();
    MenuPanel::OnDestroyed();
}

Task<> SuperStarUnlockMenu::Show() {
    const SkimmoSinglePlayerDetails* progress = LocalProgress();
    if (!progress) {
        Log::Error("Account details or SinglePlayerDetails was null! Cancelling SuperStarsUnlockEvent Show");
        s_isCancelled = true;
        co_return;
    }
    WriteRewards(progress->GetBulkSuperstarRewards());
    _starRankingIcon->UpdateRank(SkimmoStarRankType::Super);
    _uiStarRoot->SetActive(false);
    _uiResultsPopupRoot->SetActive(false);
    HideRewardsAndFooter();

    // The scene's own menus go on the stack first, so that there is something to go back to.
    while (!IsInStack()) {
        // Looks once a frame, and tries PushAsync again until the menu is really in the stack.
        co_await NextFrame();
        if (ActiveMenu() && !IsTransitioning())
            co_await PushAsync(this, true, true);
    }
    co_await ShowInitialView();
}

void SuperStarUnlockMenu::WriteRewards(const std::vector<SkimmoReward>& rewards) {
    // Starts from zero so that a second call does not add to the first. Rewards of 50 XP and 10
    // Bux, then 30 XP and 0 Bux, give 80, 10 and a count of 2.
    _xpRewarded = _buxRewarded = 0;
    for (const SkimmoReward& reward : rewards) {
        _xpRewarded += reward.XP;
        _buxRewarded += reward.Bux;
    }
    _uiXpRewardLabel->SetText(std::to_string(_xpRewarded));
    _uiBuxRewardLabel->SetText(std::to_string(_buxRewarded));
    _uiCollectedText->SetArguments(int(rewards.size()));
}

Task<> SuperStarUnlockMenu::ShowInitialView() {
    // From here IsPending is false, and AnimationState goes by the active menu and the tutorial.
    SuperstarReveal::HasSeenSuperstarsMenu = true;
    _uiCollectedText->SetActive(false);
    co_await FadeInAfterPause();
    PlayStarRankSfx();
    ShowStar();
    _uiResultsPopupRoot->SetActive(true);
}

Task<> SuperStarUnlockMenu::ShowRewardsView() {
    HideRewardsAndFooter();
    co_await FadeInAfterPause();
    _uiCollectedText->SetActive(true);
    PopIn(_uiResultsPopupRoot, RevealDuration);
    // One kind is enough to show both, so 80 XP and no Bux also shows a 0.
    if (_xpRewarded > 0 || _buxRewarded > 0) {
        PopIn(_uiXpRewardParent, RevealDuration);
        PopIn(_uiBuxRewardParent, RevealDuration);
    }
    ShowFooter();
}

// The back key may close the menu during the pause.
Task<> SuperStarUnlockMenu::FadeInAfterPause() {
    co_await DelayRealtime(0.25f);
    if (IsInStack())
        co_await Tweens::Fade(&GetCanvasGroup(), 1, 0.1f);
}

void SuperStarUnlockMenu::ShowStar() {
    PopIn(_uiStarRoot, StarRevealDuration);
    Tweens::Rotate(_uiStarRoot, _uiStarRoot->LocalRotation(), StarRevealDuration).From(0.0f).SetEase(Ease::OutBack);
}

void SuperStarUnlockMenu::ShowFooter() {
    _uiFooterRoot->SetActive(true);
    Tweens::MoveAnchoredX(_uiFooterRoot, 0, RevealDuration).From(HiddenFooterX).SetEase(Ease::OutBack);
}

void SuperStarUnlockMenu::HideRewardsAndFooter() {
    for (RectItem* part : {_uiXpRewardParent, _uiBuxRewardParent, _uiFooterRoot})
        part->SetActive(false);
}

void SuperStarUnlockMenu::PlayStarRankSfx() {
    _starRankAudioSource->SetPitch(Semitone);
    _starRankAudioSource->Play();
}

Task<> SuperStarUnlockMenu::EnterTransition() {
    // There is no fade here: the canvas group is brought up by FadeInAfterPause, once the view is
    // ready.
    MatchBackdrop::Show(GetCanvas());
    StartAmbience();
    return {};
}

Task<> SuperStarUnlockMenu::ExitTransition() {
    MatchBackdrop::Hide(OverlayBackground::DefaultFadeOutDuration);
    StopAmbience();
    // Its particles would otherwise go on unseen.
    _uiStarRoot->SetActive(IsInStack());
    return {};
}

void SuperStarUnlockMenu::StartAmbience() {
    if (const auto music = SkimmoMusicPlayer::Instance())
        music->FadeOutCurrentSong(2, false);
    FadeUp(_musicAudioSource, 0.5f);
    FadeUp(_sparkleAudioSource, 0.05f);
}

void SuperStarUnlockMenu::StopAmbience() {
    if (const auto music = SkimmoMusicPlayer::Instance())
        music->FadeInCurrentSong(2);
    FadeAway(_musicAudioSource);
    FadeAway(_sparkleAudioSource);
}

} // namespace pw

#include "moc_SuperStarUnlockMenu.cpp"
