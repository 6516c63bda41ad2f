#pragma once

#include "Platform/Audio/AudioSource.h"
#include "Platform/Ui/Label.h"
#include "Scripts/Rules/Rewards.h"
#include "Scripts/UI/Buttons/CustomButton.h"
#include "Scripts/UI/Colors/StarRankingIcon.h"
#include "Scripts/UI/Menus/MenuPanel.h"
#include "Scripts/UI/SinglePlayer/UIAnimationState.h"

namespace pw {

/// Announces that superstars have opened. It shows itself when its scene starts with the announcement pending (see
/// `SuperstarReveal`), and its tutorial moves it on to the rewards. It is shown until that tutorial is completed.
class SuperStarUnlockMenu : public MenuPanel {
    Q_OBJECT
    Q_PROPERTY(pw::StarRankingIcon* starRankingIcon MEMBER _starRankingIcon REQUIRED)
    Q_PROPERTY(pw::RectItem* uiStarRoot MEMBER _uiStarRoot REQUIRED)
    Q_PROPERTY(pw::RectItem* uiResultsPopupRoot MEMBER _uiResultsPopupRoot REQUIRED)
    Q_PROPERTY(pw::RectItem* uiFooterRoot MEMBER _uiFooterRoot REQUIRED)
    /// Its one argument is the number of rewards.
    Q_PROPERTY(pw::Label* uiCollectedText MEMBER _uiCollectedText REQUIRED)
    Q_PROPERTY(pw::RectItem* uiXpRewardParent MEMBER _uiXpRewardParent REQUIRED)
    Q_PROPERTY(pw::RectItem* uiBuxRewardParent MEMBER _uiBuxRewardParent REQUIRED)
    Q_PROPERTY(pw::Label* uiXpRewardLabel MEMBER _uiXpRewardLabel REQUIRED)
    Q_PROPERTY(pw::Label* uiBuxRewardLabel MEMBER _uiBuxRewardLabel REQUIRED)
    Q_PROPERTY(pw::CustomButton* nextButton MEMBER _nextButton REQUIRED)
    Q_PROPERTY(pw::AudioSource* sparkleAudioSource MEMBER _sparkleAudioSource REQUIRED)
    Q_PROPERTY(pw::AudioSource* musicAudioSource MEMBER _musicAudioSource REQUIRED)
    Q_PROPERTY(pw::AudioSource* starRankAudioSource MEMBER _starRankAudioSource REQUIRED)

public:
    static constexpr const char* TutorialId = "superstars";

    /// Kept up to date by the tutorials, which lie in a layer above.
    static inline bool IsTutorialRunning = false;

    static UIAnimationState AnimationState();

    /// Waits for its turn on the stack, then shows the star. There is no way on until `ShowRewardsView`.
    Task<> Show();
    /// Adds what the superstars already held have paid, and the button that leaves.
    Task<> ShowRewardsView();

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;
    Task<> EnterTransition() override;
    Task<> ExitTransition() override;

    void WriteRewards(const std::vector<rules::SkimmoReward>& rewards);
    Task<> ShowInitialView();
    Task<> FadeInAfterPause();
    void ShowStar();
    void ShowFooter();
    void HideRewardsAndFooter();
    void PlayStarRankSfx();
    void StartAmbience();
    void StopAmbience();

    Ref<StarRankingIcon> _starRankingIcon;
    Ref<RectItem> _uiStarRoot, _uiResultsPopupRoot, _uiFooterRoot, _uiXpRewardParent, _uiBuxRewardParent;
    Ref<Label> _uiCollectedText, _uiXpRewardLabel, _uiBuxRewardLabel;
    Ref<CustomButton> _nextButton;
    Ref<AudioSource> _sparkleAudioSource, _musicAudioSource, _starRankAudioSource;

    int _xpRewarded = 0;
    int _buxRewarded = 0;
};

} // namespace pw
