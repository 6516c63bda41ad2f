/*
 * Fills in what sets the four plain store items apart: a Bux pack, premium, bird places and the
 * piggy bank. Each calls the cash button's version first and then adds its own label, overlay or
 * condition. Amounts come from the product's backend data, from the transaction's rewards or, for
 * the piggy bank, from the balance that PurchasingManager holds.
 */
#include "Scripts/UI/Shop/ItemButtons.h"

#include "Platform/Core/Log.h"
#include "Scripts/Framework/Session/ClientSessionManager.h"
#include "Scripts/Services/Purchasing/PurchasingManager.h"
#include "Scripts/UI/Dialogs/ConfirmationDialog.h"
#include "Scripts/UI/SinglePlayer/LocalAccount.h"

namespace pw {

PW_QML_TYPE(BuxPackPurchaseButton)
PW_QML_TYPE(AdRemovalPurchaseButton)
PW_QML_TYPE(BirdieSpacePurchaseButton)
PW_QML_TYPE(PiggyBankPurchaseButton)

namespace {

// Stands in when the product's items give no slot quantity.
constexpr int UnknownSlotCount = 999;

bool HasPremium() {
    // Without an account this is false, so the item does not show as owned.
    return LocalAccount() && LocalAccount()->HasPurchasedPremium;
}

int NumberAt(const Json& json, const char* path, int fallback) {
    // With the path "/BirdSlot/quantity", {"BirdSlot":{"quantity":10}} gives 10 and {} gives the
    // fallback. Anything but an object gives the fallback as well, where value() would throw.
    return json.is_object() ? json.value(Json::json_pointer(path), fallback) : fallback;
}

} // namespace

void BuxPackPurchaseButton::RefreshProductData() {
    CashInAppPurchaseButton::RefreshProductData();
    // An unknown product shows 0, while its price label keeps the old text.
    SetBuxRewardAmount(SkimmoProduct ? SkimmoProduct->BrainCloudProductData.BuxAwarded() : 0);
}

void AdRemovalPurchaseButton::OnCreated() {
    CashInAppPurchaseButton::OnCreated();
    // Premium belongs to the account and can change without a tap here, so the button follows the
    // account's event.
    SkimmoAccountDetails::AccountDetailsChangedEvent.Subscribe(this, &AdRemovalPurchaseButton::UpdateAvailability);
}

bool AdRemovalPurchaseButton::IsOnOffer() const {
    return CashInAppPurchaseButton::IsOnOffer() && !HasPremium();
}

void AdRemovalPurchaseButton::UpdateAvailability() {
    CashInAppPurchaseButton::UpdateAvailability();
    _purchasedOverlay->SetActive(HasPremium());
    const float scale = HasPremium() ? 0.4f : 0.6f;
    _tvImage->SetLocalScale({scale, scale});
}

void BirdieSpacePurchaseButton::RefreshProductData() {
    CashInAppPurchaseButton::RefreshProductData();
    if (SkimmoProduct)
        _quantityDescriptionTextLocalization->SetArguments(
            NumberAt(SkimmoProduct->BrainCloudProductData.Items, "/BirdSlot/quantity", UnknownSlotCount));
}

void BirdieSpacePurchaseButton::OnPurchaseSuccess(const BrainCloudTransactionDetails& details) {
    ConfirmationDialog::Show({
        .CanBeClosed = true,
        .HeaderLocalizedString = LocalizedString("SHOP_SPACE_BOUGHT_HEADER"),
        .BodyLocalizedString = LocalizedString("SHOP_SPACE_BOUGHT"),
        .BodyLocalizedStringArguments = {NumberAt(details.Rewards, "/slots", 0)},
        .YesButtonLocalizedString = LocalizedString("GENERAL_OK"),
        .YesCallback = [] { MenuPanel::PopAsync(true, true); },
    });
}

void PiggyBankPurchaseButton::OnEnabled() {
    CashInAppPurchaseButton::OnEnabled();
    if (const auto session = SessionManager::TryGetSingleton<ClientSessionManager>())
        session->AccountPayloadChangedEvent.Subscribe(this, &PiggyBankPurchaseButton::RefreshPiggyBankBalance);
    // Catches up on changes that went unheard while the button was disabled.
    RefreshPiggyBankBalance();
}

void PiggyBankPurchaseButton::OnDisabled() {
    CashInAppPurchaseButton::OnDisabled();
    // Undoes the subscription of OnEnabled. Otherwise enabling the button again would subscribe it
    // a second time.
    if (const auto session = SessionManager::TryGetSingleton<ClientSessionManager>())
        session->AccountPayloadChangedEvent.Unsubscribe(this);
}

bool PiggyBankPurchaseButton::IsOnOffer() const {
    return CashInAppPurchaseButton::IsOnOffer() && PurchasingManager::PiggyBank().Bux > 0;
}

void PiggyBankPurchaseButton::UpdateAvailability() {
    CashInAppPurchaseButton::UpdateAvailability();
    _bankBalanceTextLocalization->SetArguments(PurchasingManager::PiggyBank().Bux);
}

Task<> PiggyBankPurchaseButton::RefreshPiggyBankBalance() {
    // Leaves label and availability as they are; a later change of session status updates them
    // through the base class.
    if (!SkimmoProduct || !CanMakePurchases() || WaitingForConnection())
        co_return;
    try {
        co_await PurchasingManager::Singleton()->GetPrivatePurchasingData();
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
    // Runs after a failed request too, and then shows the balance that PurchasingManager still
    // holds.
    UpdateAvailability();
}

} // namespace pw

#include "moc_ItemButtons.cpp"
