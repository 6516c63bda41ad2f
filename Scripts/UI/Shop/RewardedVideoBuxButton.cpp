/*
 * Picks the button's look and carries a press through to the payout. UpdateView derives the view
 * from the connection, premium, a ready ad and the account's next watch time; ad, account and
 * session events call it again. A press runs ClaimReward, which makes the reward due by premium or
 * by a watched ad and then has the backend pay. GrantReward writes the new balance and watch time
 * to the account and broadcasts the change, which leads an enabled button back to UpdateView and
 * so to its countdown.
 */
#include "Scripts/UI/Shop/RewardedVideoBuxButton.h"

#include "Platform/Core/Log.h"
#include "Platform/Services/Ads/AdNetwork.h"
#include "Scripts/Infrastructure/Errors/ExceptionExtensions.h"
#include "Scripts/Infrastructure/Errors/LocalizedErrorStrings.h"
#include "Scripts/Services/Ads/SkimmoAdsManager.h"
#include "Scripts/Session/SkimmoClientSessionManager.h"
#include "Scripts/UI/Dialogs/DialogPopup.h"
#include "Scripts/UI/SinglePlayer/LocalAccount.h"
#include "Tarvo-Ads/Runtime/Core/TarvoAds.h"

namespace pw {

PW_QML_TYPE(RewardedVideoBuxButton)

namespace {

bool HasPremium() {
    // No account counts as no premium, so the button then depends on an ad.
    return LocalAccount() && LocalAccount()->HasPurchasedPremium;
}

void Tell(const char* header, const char* body) {
    DialogPopup::GenericOkPreset().WithLocalizedText(LocalizedString(header), LocalizedString(body)).Show();
}

} // namespace

int RewardedVideoBuxButton::TotalSecondsRemainingUntilNextAdWatch() {
    const SkimmoAccountDetails* account = LocalAccount();
    // Without an account the wait reads as 0, the same as for a reward that is due.
    return account ? CalculateTotalSecondsRemaining(account->AdManagerDetails.TimestampNextBuxAdWatch) : 0;
}

int RewardedVideoBuxButton::CalculateTotalSecondsRemaining(double endTime) {
    // The clock is cut to whole seconds, so an end of 1000 seen at 990.7 gives 10, and a whole end
    // time gives 0 once that second has begun.
    const double seconds =
        endTime - std::chrono::floor<std::chrono::seconds>(Time::UtcNow()).time_since_epoch().count();
    // NaN would pass through the clamp, and converting it to int is undefined, so finiteness is
    // tested first. The clamp turns past times into 0 and keeps far ones within int.
    return std::isfinite(seconds) ? int(std::clamp<double>(seconds, 0, std::numeric_limits<int>::max())) : 0;
}

void RewardedVideoBuxButton::OnCreated() {
    CustomButton::OnCreated();
    _buxRewardAmountLocalization->SetArguments(BUX_EARNED_FROM_AD_REWARD);
    OnClick.Subscribe(this, &RewardedVideoBuxButton::ClaimReward);
}

void RewardedVideoBuxButton::OnEnabled() {
    CustomButton::OnEnabled();
    AdNetwork& network = AdNetwork::Instance();
    network.RewardedVideo.Loaded.Subscribe(this, &RewardedVideoBuxButton::UpdateView);
    network.RewardedVideoUnavailable.Subscribe(this, &RewardedVideoBuxButton::UpdateView);
    SkimmoAccountDetails::AccountDetailsChangedEvent.Subscribe(this, &RewardedVideoBuxButton::UpdateView);
}

void RewardedVideoBuxButton::OnDisabled() {
    CustomButton::OnDisabled();
    AdNetwork& network = AdNetwork::Instance();
    network.RewardedVideo.Loaded.Unsubscribe(this);
    network.RewardedVideoUnavailable.Unsubscribe(this);
    SkimmoAccountDetails::AccountDetailsChangedEvent.Unsubscribe(this);
}

void RewardedVideoBuxButton::UpdateView() {
    // Stopped first, because two of the views need no countdown and the third starts its own,
    // beside which an old one would go on polling.
    _countDownRoutine.Stop();
    // Premium stands in for a ready ad but not for the connection, since the payout is a backend
    // call.
    if (WaitingForConnection() || !(HasPremium() || TarvoAds::IsRewardedAdReady()))
        return SetView(View::AdUnavailable);
    const int seconds = TotalSecondsRemainingUntilNextAdWatch();
    if (seconds == 0)
        return SetView(View::RewardAvailable);
    // The display gets an end rebuilt from the clamped seconds, so it agrees with the value that
    // chose this view.
    _timeDisplay->SetEndDate(Time::UtcNow() + std::chrono::seconds(seconds), true);
    SetView(View::RewardCountdown);
    _countDownRoutine = CountdownRoutine();
}

void RewardedVideoBuxButton::SetView(View view) {
    const bool isAvailable = view == View::RewardAvailable;
    for (const Ref<Image>& icon : {_centerIconImage, _lowerTextIconImage})
        icon->SetSprite(HasPremium() ? _premiumIconSprite : _adIconSprite);
    for (const Ref<RectItem>& item : {_watchAdIconGameObject, _buxRewardCornerGameObject, _lowerTextBackgroundImage})
        item->SetActive(isAvailable);
    _lowerTextIconImage->SetActive(isAvailable);
    _shade->SetActive(!isAvailable);
    _centerIconImage->SetActive(!isAvailable);
    _timeDisplay->Object().SetActive(view == View::RewardCountdown);
    _lowerText->SetActive(view != View::RewardCountdown);

    const char* invitation = HasPremium() ? "SHOP_VIDEO_CLAIM" : "SHOP_VIDEO_WATCH";
    _lowerText->SetLocalized(LocalizedString(isAvailable ? invitation : "SHOP_VIDEO_NONE"));
}

Routine RewardedVideoBuxButton::CountdownRoutine() {
    while (TotalSecondsRemainingUntilNextAdWatch() > 0)
        co_await DelayRealtime(0.25f);
    // The handle is cleared before UpdateView, which begins by stopping whatever routine the
    // handle holds; here that would be the one still running.
    _countDownRoutine = {};
    UpdateView();
}

Task<> RewardedVideoBuxButton::ClaimReward() {
    // The account is asked again, as the view may be out of date. A press during the countdown is
    // dropped silently, while a missing ad is explained in a dialog.
    if (TotalSecondsRemainingUntilNextAdWatch() > 0)
        co_return;
    if (!HasPremium() && !TarvoAds::IsRewardedAdReady())
        co_return Tell("SHOP_VIDEO_NONE", "SHOP_VIDEO_NONE_BODY");

    // Blocks a second claim while the ad and the payout are awaited. The guard reopens the button
    // on whichever way the coroutine ends, and its Ref covers a button destroyed in the meantime.
    SetInteractable(false);
    const Finally reopen([self = Ref(this)] {
        if (self)
            self->SetInteractable(true);
    });
    bool isDue = HasPremium();
    if (!isDue)
        isDue = co_await WatchRewardedAd();
    if (isDue)
        co_await GrantReward();
}

Task<bool> RewardedVideoBuxButton::WatchRewardedAd() {
    auto& showFailed = AdNetwork::Instance().RewardedVideo.DisplayFailed;
    showFailed.Subscribe(this, [](const AdError& error) { Log::Error("ERROR {0}", error.Message); });
    bool isDue = false;
    try {
        // A failure to display is merely logged by the handler; the outcome comes from this await.
        // A false result and an exception each show their own dialog, and both leave isDue false.
        isDue = co_await SkimmoAdsManager::RewardedBuxButtonPressed();
        if (!isDue)
            Tell("SHOP_VIDEO_FAILED", "SHOP_VIDEO_FAILED_BODY");
    } catch (const std::exception& error) {
        Log::Exception(error);
        ExceptionExtensions::ShowDialogPopup(
            ExceptionExtensions::WithLocalizedString(Exception(error.what()),
                                                     LocalizedErrorStrings::ERROR_REWARDED_AD_SHOW_FAILED),
            std::string("Failed to show ad."));
    }
    showFailed.Unsubscribe(this);
    co_return isDue;
}

Task<> RewardedVideoBuxButton::GrantReward() {
    try {
        const RewardBuxForAdViewResult result = co_await SkimmoClientSessionManager::Singleton()->RewardBuxForAdView();
        Log::Info("Bux added: {0}", result.buxAdded);
        // The backend's total replaces the balance instead of buxAdded being added to it. With 200
        // held locally, 110 added and a total of 350, the balance becomes 350.
        LocalAccount()->Bux().Balance = result.totalBux;
        LocalAccount()->AdManagerDetails.TimestampNextBuxAdWatch = result.nextWatchTime;
        // Sent after both fields are set, because UpdateView reads the watch time in response and
        // would offer the reward again on the old one.
        SkimmoAccountDetails::BroadcastAccountDetailsChanged();
    } catch (const std::exception& error) {
        Log::Exception(error);
        ExceptionExtensions::ShowDialogPopup(error);
    }
}

} // namespace pw

#include "moc_RewardedVideoBuxButton.cpp"
