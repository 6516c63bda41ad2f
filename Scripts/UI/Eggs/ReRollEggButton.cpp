/*
 * Raises ReRollGranted on a click, at once with premium and otherwise after a rewarded ad has paid
 * out. Premium and ad readiness are read when the button is enabled, and both its look and its
 * clicks go by those values until it is enabled again.
 */
#include "Scripts/UI/Eggs/ReRollEggButton.h"

#include "Scripts/Infrastructure/Errors/LocalizedErrorStrings.h"
#include "Scripts/Services/Ads/SkimmoAdsManager.h"
#include "Scripts/UI/Colors/ColorManager.h"
#include "Scripts/UI/Dialogs/DialogPopup.h"
#include "Tarvo-Ads/Runtime/Core/TarvoAds.h"

namespace pw {

PW_QML_TYPE(ReRollEggButton)

bool ReRollEggButton::IsOffered() {
    return SkimmoAdsManager::DoesPlayerHavePremium() || SkimmoAdsManager::RemoteConfigAdsEnabled;
}

void ReRollEggButton::OnCreated() {
    CustomButton::OnCreated();
    OnClick.Subscribe(this, [this] {
        if (_hasPurchasedPremium)
            RerollEgg();
        else
            OnRerollEggForAdClicked();
    });
}

void ReRollEggButton::OnEnabled() {
    CustomButton::OnEnabled();
    _hasPurchasedPremium = SkimmoAdsManager::DoesPlayerHavePremium();
    _rewardedAdAvailable = TarvoAds::IsRewardedAdReady();
    _iconImage->SetSprite(_hasPurchasedPremium ? _premiumIcon : _watchAdIcon);
    // Grey only when there is neither premium nor an ad. The click still works then, and
    // OnRerollEggForAdClicked answers it with a dialog.
    ColorManager::Instance().SetGreyscaleState(Object(), !_hasPurchasedPremium && !_rewardedAdAvailable);
}

Task<> ReRollEggButton::OnRerollEggForAdClicked() {
    using namespace LocalizedErrorStrings;
    if (!_rewardedAdAvailable) {
        DialogPopup::GenericOkPreset().WithLocalizedText(ERROR_DIALOG_GENERIC_HEADER, ERROR_NO_AD_AVAILABLE).Show();
        co_return;
    }
    const Task<bool> showing = SkimmoAdsManager::ShowReRollEggRewarded();
    const bool isGranted = co_await showing;
    // If the reward is not granted, no event is raised.
    if (isGranted)
        RerollEgg();
}

} // namespace pw

#include "moc_ReRollEggButton.cpp"
