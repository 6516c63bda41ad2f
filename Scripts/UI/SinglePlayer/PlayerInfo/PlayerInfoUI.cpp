/*
 * Counts the bar's stars, experience and Bux up from the values last shown to those of the
 * account. An account change leads to `PlayFullUpdateAnimation`, which redraws the old values and
 * starts the routine `UpdateBuxStarsXp`; that awaits one counter after another. The `Show` methods
 * write each step into the static `s_displayed`, so an interrupted count resumes where it stopped,
 * even in a new bar. A task source tells waiting code when a run has ended or been replaced.
 */
#include "Scripts/UI/SinglePlayer/PlayerInfo/PlayerInfoUI.h"

#include "Platform/Tween/Tweens.h"
#include "Scripts/Infrastructure/Transitions/TransitionManager.h"
#include "Scripts/UI/Dialogs/ModalDialog.h"
#include "Scripts/UI/LevelUp/LevelUpMenu.h"
#include "Scripts/UI/SinglePlayer/LocalAccount.h"
#include "Scripts/UI/SinglePlayer/SuperStarUnlockMenu.h"

namespace pw {

PW_QML_TYPE(PlayerInfoUI)

namespace {

constexpr int ForegroundSortingOrder = 9000;
constexpr float ClosingPause = 0.5f;

constexpr RewardAnimationDuration StarRewardDuration;
// A gain of 10 Bux or less takes 0.3 s, 255 takes 1.15 s, and 500 or more takes the default
// maximum of 2 s.
constexpr RewardAnimationDuration BuxRewardDuration{.DurationMin = 0.3f, .ValueMin = 10, .ValueMax = 500};
constexpr int BuxPerIcon = 10;
constexpr float XpRewardDurationPerFullBar = 2;
constexpr float XpRewardDurationMin = 0.5f;
constexpr float XpRewardDurationMax = 5;

struct DisplayedValues {
    int Stars = 0;
    int Xp = 0;
    int Bux = 0;
};

/// None until the first bar of the run has started.
std::optional<DisplayedValues> s_displayed;
Ref<PlayerInfoUI> s_instance;
Task<> s_currentAnimationTask;

/// None also while there are no levels to measure it by.
const SkimmoAccountDetails* AccountToShow() {
    return XPLevel::Levels().Rows.empty() ? nullptr : LocalAccount();
}

int LevelOf(int xp) {
    return XPLevel::GetLevelFromXp(xp).Level;
}

int ThresholdOf(int level) {
    return XPLevel::GetLevel(level).value().Experience;
}

/// Twice as many for every further digit: 2 for 10, 4 for 100, 8 for 1000.
int XpIconCount(int gain) {
    // The gain must be at least 1, since 0 would make the divisor 0. A gain of 50 is divided by 15
    // and gives 3 icons.
    return gain / int(std::pow(5.0, std::log10(gain)));
}

bool IsDialogOpen() {
    return std::ranges::any_of(MenuPanel::TraceStack(),
                               [](const MenuPanel* menu) { return dynamic_cast<const ModalDialog*>(menu) != nullptr; });
}

bool MayCountUp() {
    return !TransitionManager::IsTransitioning() && !TransitionManager::IsWaitingForFadeOut() &&
           !IsBusy(SuperStarUnlockMenu::AnimationState());
}

} // namespace

Task<> PlayerInfoUI::CurrentAnimationTask() {
    return s_currentAnimationTask;
}

UIAnimationState PlayerInfoUI::AnimationState() {
    // Checked first, because a count-up whose task is already open holds back in `MayCountUp`
    // while that menu is busy.
    if (IsBusy(SuperStarUnlockMenu::AnimationState()))
        return UIAnimationState::Queued;
    return s_currentAnimationTask.IsCompleted() ? UIAnimationState::Idle : UIAnimationState::Running;
}

void PlayerInfoUI::BringToForeground() {
    if (s_instance)
        s_instance->Require<Canvas>().SetSortingOrder(ForegroundSortingOrder);
}

void PlayerInfoUI::ResetSortingOrder() {
    if (s_instance)
        s_instance->Require<Canvas>().SetSortingOrder(s_instance->_baseSortingOrder);
}

void PlayerInfoUI::ForgetDisplayedValues() {
    s_displayed.reset();
}

void PlayerInfoUI::OnCreated() {
    s_instance = this;
    _baseSortingOrder = Require<Canvas>().SortingOrder();
}

void PlayerInfoUI::OnStarted() {
    SkimmoAccountDetails::AccountDetailsChangedEvent.Subscribe(this, &PlayerInfoUI::OnSkimmoAccountDetailsChanged);
    OnSkimmoAccountDetailsChanged();
}

void PlayerInfoUI::OnDisabled() {
    // The routine can no longer complete its task once stopped, so the result is set here;
    // otherwise whoever awaits it would wait for ever.
    _currentAnimationRoutine.Stop();
    Tweens::Complete(this);
    _currentAnimationTaskSource.SetResult();
}

void PlayerInfoUI::OnSkimmoAccountDetailsChanged() {
    if (!AccountToShow())
        return;
    UpdateAvatarAndName();
    PlayFullUpdateAnimation(IsActiveAndEnabled());
}

void PlayerInfoUI::UpdateAvatarAndName() {
    _playerUsernameText->SetText(LocalAccount()->PlayerName);
    // A bird that fails to load is only logged, so the counters that the caller updates next still
    // run.
    try {
        _avatarSkeletonSkin->SetBirdCosmetics(LocalAccount()->EquippedBird);
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

void PlayerInfoUI::RestoreBuxStarsXpUIElements() {
    ShowStars(s_displayed->Stars);
    ShowXp(LevelOf(s_displayed->Xp), s_displayed->Xp);
    ShowBux(s_displayed->Bux);
}

void PlayerInfoUI::PlayFullUpdateAnimation(bool animate) {
    const SkimmoAccountDetails* account = AccountToShow();
    if (!account)
        return;
    const DisplayedValues actual{account->SinglePlayerDetails.GetTotalStars(), account->XP(), account->Bux().Balance};
    // On the first run, or while the bar is inactive, the account's values are taken over at once
    // and nothing is left to count up.
    if (!s_displayed || !IsActiveAndEnabled())
        s_displayed = actual;
    RestoreBuxStarsXpUIElements();
    if (!IsActiveAndEnabled())
        return;

    // The new source and its task must be in place before the routine starts, since the routine
    // completes whichever source the member then holds.
    const TaskSource<> replaced = std::exchange(_currentAnimationTaskSource, {});
    s_currentAnimationTask = _currentAnimationTaskSource.GetTask();
    _currentAnimationRoutine.Stop();
    _currentAnimationRoutine = UpdateBuxStarsXp(actual.Bux, actual.Stars, actual.Xp, animate);
    // Last, since whoever waited for it may change the account again.
    replaced.SetResult();
}

Routine PlayerInfoUI::UpdateBuxStarsXp(int bux, int stars, int xp, bool animate) {
    if (animate)
        co_await WaitUntil(&MayCountUp);
    co_await NextFrame();
    co_await UpdateStars(stars, animate);
    co_await UpdateLevelXP(xp, animate);
    co_await UpdateBux(bux, animate);
    co_await DelayRealtime(ClosingPause);
    // A copy, because a listener that changes the account makes `PlayFullUpdateAnimation` replace
    // the member during this call.
    const TaskSource<> finished = _currentAnimationTaskSource;
    finished.SetResult();
    // A dialog would outlive the scene, and with it the menu that waits for its answer.
    while (IsDialogOpen())
        co_await NextFrame();
    if (LevelUpMenu::HasPendingLevelUpSequences())
        LevelUpMenu::TryNavigateToScene();
}

Tween PlayerInfoUI::UpdateStars(int newStars, bool animate) {
    _starRewardParticles->Stop();
    _starsTweener.Kill();
    // Measured from what is on screen: if a count from 10 to 20 is cut off at 14, the next one to
    // 20 has a gain of 6. A loss or no change is shown at once.
    const int gain = newStars - s_displayed->Stars;
    if (!animate || gain <= 0) {
        ShowStars(newStars);
        return {};
    }
    const float duration = StarRewardDuration.EvaluateDuration(float(gain));
    _starRewardParticles->Play(gain, duration);
    _starsTweener = CountUp(s_displayed->Stars, newStars, duration, *_starRewardParticles, &PlayerInfoUI::ShowStars);
    return _starsTweener;
}

Tween PlayerInfoUI::UpdateBux(int newBux, bool animate) {
    _buxRewardParticles->Stop();
    _buxTweener.Kill();
    const int gain = newBux - s_displayed->Bux;
    if (!animate || gain <= 0) {
        ShowBux(newBux);
        return {};
    }
    const float duration = BuxRewardDuration.EvaluateDuration(float(gain));
    // A gain of 45 asks for 4 icons. One below 10 asks for none, but `Play` still sends its single
    // first icon.
    _buxRewardParticles->Play(gain / BuxPerIcon, duration);
    _buxTweener = CountUp(s_displayed->Bux, newBux, duration, *_buxRewardParticles, &PlayerInfoUI::ShowBux);
    return _buxTweener;
}

Tween PlayerInfoUI::CountUp(int from, int to, float duration, const RewardGainsAnimation& burst,
                            void (PlayerInfoUI::*show)(int)) {
    return Tweens::Value(this, from, to, duration, std::bind_front(show, this))
        .SetEase(Ease::Linear)
        .SetDelay(burst.CounterDelay());
}

Tween PlayerInfoUI::UpdateLevelXP(int newPlayerXP, bool animate) {
    _xpRewardParticles->Stop();
    _xpTweener.Kill();
    const int shown = s_displayed->Xp;
    // At the highest level there is no further bar to fill, so the new value is shown directly.
    if (!animate || newPlayerXP <= shown || shown >= XPLevel::GetMaxLevel().Experience) {
        ShowXp(LevelOf(newPlayerXP), newPlayerXP);
        return {};
    }
    const float bars = CalculateBarsOfXp(shown, newPlayerXP);
    // 0.75 bars take 1.5 s. Four bars would take 8 s but are held to 5, and a tenth of a bar is
    // raised to 0.5 s. Dividing by `bars` below spreads the held time over the fill; `bars` is
    // above 0 here because experience has grown.
    const float duration = std::clamp(XpRewardDurationPerFullBar * bars, XpRewardDurationMin, XpRewardDurationMax);
    _xpRewardParticles->Play(XpIconCount(newPlayerXP - shown), duration);
    _xpTweener = CreateXpFill(shown, newPlayerXP, duration / bars).SetDelay(_xpRewardParticles->CounterDelay());
    return _xpTweener;
}

Sequence PlayerInfoUI::CreateXpFill(int fromXp, int toXp, float secondsPerBar) {
    const Sequence fill = Tweens::NewSequence(this);
    const int finalLevel = LevelOf(toXp);
    // One tween per level touched. If level 3 starts at 300, level 4 at 400 and level 5 at 600,
    // going from 350 to 450 fills 350 to 400 as level 3, then 400 to 450 as level 4. Stopping
    // below the highest level keeps `level + 1` within the table.
    for (int level = LevelOf(fromXp); level <= finalLevel && level < XPLevel::GetMaxLevel().Level; ++level) {
        const int from = std::max(fromXp, ThresholdOf(level));
        const int to = std::min(toXp, ThresholdOf(level + 1));
        const float seconds = secondsPerBar * CalculateBarsOfXp(from, to);
        const auto show = [this, level](int xp) { ShowXp(level, xp); };
        // A gain that ends exactly on a threshold leaves an empty last stretch, which is skipped.
        // The closing callback then moves the full bar on to the new level.
        if (from < to)
            fill.Append(Tweens::Value(this, from, to, seconds, show).SetEase(Ease::Linear));
    }
    return fill.AppendCallback([=, this] { ShowXp(finalLevel, toXp); });
}

float PlayerInfoUI::CalculateBarsOfXp(int initXp, int finalXp) {
    // A position is the level plus the part of it done, so halfway through level 3 is 3.5.
    const auto barsUpTo = [](int xp) { return float(LevelOf(xp)) + XPLevel::GetLevelPercentDone(xp, LevelOf(xp)); };
    return barsUpTo(finalXp) - barsUpTo(initXp);
}

void PlayerInfoUI::ShowStars(int stars) {
    _starCountText->SetArguments(stars);
    // The count-up may pass the same number repeatedly, and the label should bounce only when it
    // changes.
    if (std::exchange(s_displayed->Stars, stars) == stars)
        return;
    // Finishes the previous bounce first, so that the new one starts from the label's normal
    // scale.
    Tweens::Complete(_starCountText);
    Tweens::PunchScale(_starCountText, 0.2f, 0.2f);
}

void PlayerInfoUI::ShowBux(int bux) {
    s_displayed->Bux = bux;
    _buxCountText->SetArguments(bux);
}

// The level is given, so that the bar can stand full at the end of one before it starts the next.
void PlayerInfoUI::ShowXp(int level, int xp) {
    s_displayed->Xp = xp;
    const bool isMaxLevel = level == XPLevel::GetMaxLevel().Level;
    // The highest level has no next threshold, so it is drawn as 1 of 1, a full bar. Otherwise,
    // with level 4 running from 400 to 600, 450 shows as 50 of 200.
    const int required = isMaxLevel ? 1 : XPLevel::GetXpEarningRequirement(level);
    const int earned = isMaxLevel ? 1 : xp - ThresholdOf(level);

    _levelText->SetText(std::to_string(level));
    _maxLevelText->SetActive(isMaxLevel);
    _xpCountText->SetActive(!isMaxLevel);
    _xpCountText->SetArguments(earned, required);
    _playerExpSlider->SetMaxValue(float(required));
    _playerExpSlider->SetValueWithoutNotify(float(earned));
}

} // namespace pw

#include "moc_PlayerInfoUI.cpp"
