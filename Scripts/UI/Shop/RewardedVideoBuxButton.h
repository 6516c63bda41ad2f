#pragma once

#include "Platform/Ui/Label.h"
#include "Scripts/UI/Buttons/CustomButton.h"
#include "Scripts/UI/Timers/TimeRemainingDisplay.h"

namespace pw {

/// Bux for watching a video, or for nothing with premium. The account holds the time of the next reward.
class RewardedVideoBuxButton : public CustomButton {
    Q_OBJECT
    Q_PROPERTY(pw::Label* buxRewardAmountLocalization MEMBER _buxRewardAmountLocalization REQUIRED)
    Q_PROPERTY(pw::Label* lowerText MEMBER _lowerText REQUIRED)
    /// These four show only while the reward can be had.
    Q_PROPERTY(pw::RectItem* watchAdIconGameObject MEMBER _watchAdIconGameObject REQUIRED)
    Q_PROPERTY(pw::RectItem* buxRewardCornerGameObject MEMBER _buxRewardCornerGameObject REQUIRED)
    Q_PROPERTY(pw::RectItem* lowerTextBackgroundImage MEMBER _lowerTextBackgroundImage REQUIRED)
    Q_PROPERTY(pw::Image* lowerTextIconImage MEMBER _lowerTextIconImage REQUIRED)
    /// And these two only while it cannot.
    Q_PROPERTY(pw::RectItem* shade MEMBER _shade REQUIRED)
    Q_PROPERTY(pw::Image* centerIconImage MEMBER _centerIconImage REQUIRED)
    Q_PROPERTY(QString premiumIconSprite MEMBER _premiumIconSprite REQUIRED)
    Q_PROPERTY(QString adIconSprite MEMBER _adIconSprite REQUIRED)
    Q_PROPERTY(pw::TimeRemainingDisplay* timeDisplay MEMBER _timeDisplay REQUIRED)

public:
    /// What the button promises. The backend decides what it pays.
    static constexpr int BUX_EARNED_FROM_AD_REWARD = 110;

    RewardedVideoBuxButton() { _requiresOnline = true; }

    static int TotalSecondsRemainingUntilNextAdWatch();
    /// Whole seconds until that Unix time; 0 for one that has passed or is not finite.
    static int CalculateTotalSecondsRemaining(double endTime);

private:
    enum class View { RewardAvailable, RewardCountdown, AdUnavailable };

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnSessionStatusChanged(const SessionStatus&, const SessionStatus&) override { UpdateView(); }

    void UpdateView();
    void SetView(View view);
    Routine CountdownRoutine();

    Task<> ClaimReward();
    /// Whether the reward is due. If not, the player has been told why.
    Task<bool> WatchRewardedAd();
    /// Outlives the button, so that a video that was watched is always paid.
    static Task<> GrantReward();

    Ref<Label> _buxRewardAmountLocalization, _lowerText;
    Ref<RectItem> _watchAdIconGameObject, _buxRewardCornerGameObject, _lowerTextBackgroundImage, _shade;
    Ref<Image> _lowerTextIconImage, _centerIconImage;
    String _premiumIconSprite, _adIconSprite;
    Ref<TimeRemainingDisplay> _timeDisplay;
    Routine _countDownRoutine;
};

} // namespace pw
