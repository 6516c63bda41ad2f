#pragma once

#include "Platform/Tween/Tween.h"
#include "Platform/Ui/Label.h"
#include "Platform/Ui/Slider.h"
#include "Scripts/Gameplay/Presentation/Bird/SkimmoSkeletonSkin.h"
#include "Scripts/UI/SinglePlayer/PlayerInfo/RewardGainsAnimation.h"
#include "Scripts/UI/SinglePlayer/UIAnimationState.h"

namespace pw {

/// The main menu's bar with the player's bird, name, level, stars and Bux, on an item with a `Canvas`. It remembers
/// what it last showed for as long as the app runs, and counts up from there: stars, then experience, then Bux. After
/// that it hands over to the level-up sequence.
class PlayerInfoUI : public RectComponent {
    Q_OBJECT
    Q_PROPERTY(pw::SkimmoSkeletonSkin* avatarSkeletonSkin MEMBER _avatarSkeletonSkin REQUIRED)
    Q_PROPERTY(pw::Label* playerUsernameText MEMBER _playerUsernameText REQUIRED)
    Q_PROPERTY(pw::Label* levelText MEMBER _levelText REQUIRED)
    Q_PROPERTY(pw::Slider* playerExpSlider MEMBER _playerExpSlider REQUIRED)
    /// Its arguments are the experience earned in this level, and what the level takes.
    Q_PROPERTY(pw::Label* xpCountText MEMBER _xpCountText REQUIRED)
    Q_PROPERTY(pw::Label* maxLevelText MEMBER _maxLevelText REQUIRED)
    /// These two have the count as their argument.
    Q_PROPERTY(pw::Label* starCountText MEMBER _starCountText REQUIRED)
    Q_PROPERTY(pw::Label* buxCountText MEMBER _buxCountText REQUIRED)
    Q_PROPERTY(pw::RewardGainsAnimation* starRewardParticles MEMBER _starRewardParticles REQUIRED)
    Q_PROPERTY(pw::RewardGainsAnimation* xpRewardParticles MEMBER _xpRewardParticles REQUIRED)
    Q_PROPERTY(pw::RewardGainsAnimation* buxRewardParticles MEMBER _buxRewardParticles REQUIRED)

public:
    /// Completes when the count-ups have ended, or newer ones have taken over, or the bar has gone.
    static Task<> CurrentAnimationTask();
    static UIAnimationState AnimationState();

    /// Above the shop, and back. Without a bar they do nothing.
    static void BringToForeground();
    static void ResetSortingOrder();

    /// How often the experience bar fills between the two: 0.75 from the middle of a level to a quarter into the next.
    static float CalculateBarsOfXp(int initXp, int finalXp);
    /// Has the next bar show the account as it is, without counting up.
    static void ForgetDisplayedValues();

    void PlayFullUpdateAnimation(bool animate);

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnDisabled() override;

    void OnSkimmoAccountDetailsChanged();
    void UpdateAvatarAndName();
    void RestoreBuxStarsXpUIElements();

    Routine UpdateBuxStarsXp(int bux, int stars, int xp, bool animate);
    /// Each of these gives the count-up that it has started, or an empty handle.
    Tween UpdateStars(int newStars, bool animate);
    Tween UpdateBux(int newBux, bool animate);
    Tween UpdateLevelXP(int newPlayerXP, bool animate);
    Tween CountUp(int from, int to, float duration, const RewardGainsAnimation& burst, void (PlayerInfoUI::*show)(int));
    Sequence CreateXpFill(int fromXp, int toXp, float secondsPerBar);

    void ShowStars(int stars);
    void ShowBux(int bux);
    void ShowXp(int level, int xp);

    Ref<SkimmoSkeletonSkin> _avatarSkeletonSkin;
    Ref<Slider> _playerExpSlider;
    Ref<Label> _playerUsernameText, _levelText, _xpCountText, _maxLevelText, _starCountText, _buxCountText;
    Ref<RewardGainsAnimation> _starRewardParticles, _xpRewardParticles, _buxRewardParticles;

    Routine _currentAnimationRoutine;
    TaskSource<> _currentAnimationTaskSource;
    Tween _starsTweener, _xpTweener, _buxTweener;
    int _baseSortingOrder = 0;
};

} // namespace pw
