/*
 * Sells catalogue items for Bux, with an egg button as the concrete case. RefreshProductData
 * copies the item's definition, and IsOnOffer decides from that copy whether there is a price to
 * show or to pay. A tap on an egg opens a confirmation dialog, whose button starts
 * PurchaseItemAsync; that holds the screen, waits for the backend and ends in OnPurchaseSuccess or
 * OnPurchaseFailed. The success dialog leads back to the confirmation or on to the hatchery.
 */
#include "Scripts/UI/Shop/BuxInAppPurchaseButton.h"

#include "Platform/Scene/Scenes.h"
#include "Scripts/Rules/ReasonCode.h"
#include "Scripts/Session/SkimmoClientSessionManager.h"
#include "Scripts/UI/Dialogs/DialogPopup.h"
#include "Scripts/UI/Eggs/EggOpenMenu.h"
#include "Scripts/UI/Shop/ShopMenu.h"

namespace pw {

PW_QML_BASE(BuxInAppPurchaseButton)
PW_QML_TYPE(NormalEggPurchaseButton)

namespace {

using ButtonColor = DialogPopup::SkimmoFooterButtonColor;

DialogPopup::Builder Dialog(LocalizedString header, LocalizedString body) {
    return DialogPopup::Builder()
        .WithOverlayBackground()
        .WithCloseButton()
        .WithTapEmptyAreaCloseBehaviour()
        .WithLocalizedText(std::move(header), std::move(body));
}

void ScrollToBux() {
    if (ShopMenu* shop = Scenes::Find<ShopMenu>())
        shop->ScrollToBuxRow();
}

} // namespace

void BuxInAppPurchaseButton::RefreshProductData() {
    const ItemCatalogItemDefinition* definition = ItemCatalog::Singleton().TryGetDefinition(ItemId);
    // An unknown id clears the old definition, so IsOnOffer turns false instead of going by the
    // previous item.
    ItemDefinition = definition ? std::optional(*definition) : std::nullopt;
    UpdatePrice();
}

void BuxInAppPurchaseButton::UpdatePrice() {
    // This guards the dereference too. Without a price the label keeps its last text.
    if (IsOnOffer())
        _currentPriceText->SetLocalized(LocalizedString("SHOP_AMOUNT").With(ItemDefinition->BuxPrice()));
}

bool BuxInAppPurchaseButton::IsOnOffer() const {
    return ItemDefinition && ItemDefinition->BuxPrice() != ItemCatalogItemDefinition::NoPrice;
}

Task<> BuxInAppPurchaseButton::PurchaseItemAsync() {
    // Asked again here because the definition may have been refreshed while the confirmation
    // dialog stood open.
    if (!IsOnOffer())
        co_return;
    // From here on each way out has to call ReleaseScreen, or the dimmer stays and IsPurchasing
    // goes on returning true.
    OnPrePurchaseItem();
    try {
        const auto purchase = SkimmoClientSessionManager::Singleton()->PurchaseItemWithBux(ItemId, 1);
        co_await purchase;
    } catch (const TaskCancelled&) {
        co_return ReleaseScreen();
    } catch (const std::exception& error) {
        co_return OnPurchaseFailed(error);
    }
    // Comes before OnPurchaseSuccess, whose dialog would otherwise open while the purchase still
    // holds the screen.
    ReleaseScreen();
    OnPurchaseSuccess();
}

void BuxInAppPurchaseButton::OnPurchaseFailed(const std::exception& error) {
    ReleaseScreen();
    // The cast gives null for an error that is no backend refusal. That goes to ShowError, as does
    // a refusal with another reason code.
    const auto* refusal = dynamic_cast<const BrainCloudException*>(&error);
    if (refusal && refusal->ReasonCode == rules::ReasonCode::InsufficientFunds)
        DialogPopup::InsufficientFundsPreset().WithButton({.ClickCallback = ScrollToBux}).Show();
    else
        ShowError(error);
}

void NormalEggPurchaseButton::OnCreated() {
    BuxInAppPurchaseButton::OnCreated();
    _nameText->SetLocalized(LocalizedString("SHOP_EGG_NAME").With(_rarity));
    _promiseText->SetLocalized(LocalizedString("SHOP_EGG_PROMISE").With(_rarity));
}

void NormalEggPurchaseButton::OnBuyMoreButtonClicked() {
    if (!IsOnOffer())
        return;
    Dialog(LocalizedString("SHOP_EGG_NAME").With(_rarity),
           LocalizedString("SHOP_EGG_CONFIRM").With(_rarity).WithVariable("bux", ItemDefinition->BuxPrice()))
        .WithButton(LocalizedString("SHOP_BUY"), Callback(&NormalEggPurchaseButton::PurchaseItem), true,
                    ButtonColor::Yellow)
        .Show();
}

void NormalEggPurchaseButton::OnPurchaseSuccess() {
    Dialog(LocalizedString("SHOP_EGG_BOUGHT_HEADER"), LocalizedString("SHOP_EGG_BOUGHT").With(_rarity))
        .WithButton(LocalizedString("SHOP_BUY_MORE"), Callback(&NormalEggPurchaseButton::OnBuyMoreButtonClicked))
        .WithButton(LocalizedString("SHOP_HATCH"), Callback(&NormalEggPurchaseButton::OnHatcheryButtonClicked), true,
                    ButtonColor::Green)
        .Show();
}

void NormalEggPurchaseButton::OnHatcheryButtonClicked() {
    EggOpenMenu::TryNavigateToScene(false);
}

std::function<void()> NormalEggPurchaseButton::Callback(void (NormalEggPurchaseButton::*method)()) {
    // The Ref is tested at the click and not when the dialog is built, so a click after this
    // button has gone does nothing.
    return [self = Ref(this), method] {
        if (self)
            (self.Get()->*method)();
    };
}

} // namespace pw

#include "moc_BuxInAppPurchaseButton.cpp"
