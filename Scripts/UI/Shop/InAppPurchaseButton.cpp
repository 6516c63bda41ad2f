/*
 * Gives the shop's buttons their common frame: taps, greying and the hold on the screen during a
 * purchase. A change of session status refreshes the product and then the availability, both
 * through the subclass's overrides. The dimmer is shared with other screens, so its sorting order
 * is what marks it as held by a purchase.
 */
#include "Scripts/UI/Shop/InAppPurchaseButton.h"

#include "Scripts/Infrastructure/Errors/ExceptionExtensions.h"
#include "Scripts/UI/Colors/ColorManager.h"
#include "Scripts/UI/Screen/OverlayBackground.h"
#include "Scripts/UI/Shop/ShopMenu.h"

namespace pw {

PW_QML_BASE(InAppPurchaseButton)

namespace {

/// Above the dialogs, and below the player's bar and the payment sheet.
constexpr int OverlaySortingOrder = 4000;

} // namespace

bool InAppPurchaseButton::IsPurchasing() {
    const Ref<OverlayBackground> overlay = OverlayBackground::Instance();
    // A dimmer shown at another order does not count. Nothing but a purchase may therefore show it
    // at this one.
    return overlay && overlay->IsShowing() && overlay->SortingOrder() == OverlaySortingOrder;
}

void InAppPurchaseButton::OnCreated() {
    CustomButton::OnCreated();
    // OnTapped is virtual, so the subclass's version runs although the base is named here.
    OnClick.Subscribe(this, &InAppPurchaseButton::OnTapped);
}

void InAppPurchaseButton::OnSessionStatusChanged(const SessionStatus&, const SessionStatus&) {
    RefreshProductData();
    UpdateAvailability();
}

void InAppPurchaseButton::UpdateAvailability() {
    SetInteractable(IsOnOffer());
    SetGreyed(!IsOnOffer() || WaitingForConnection());
}

void InAppPurchaseButton::SetGreyed(bool isGreyed) {
    ColorManager::Instance().SetGreyscaleState(*_bodyObject, isGreyed);
}

void InAppPurchaseButton::OnPrePurchaseItem() {
    // Has to come before the dimmer is changed, or ReleaseScreen would restore the purchase's own
    // spinner.
    _overlay.Remember();
    const Ref<OverlayBackground> overlay = OverlayBackground::Instance();
    overlay->ShowLoadingSpinner();
    overlay->ShowBackground(OverlayBackground::DefaultFadeInDuration, OverlaySortingOrder,
                            OverlayBackground::FadeInMaxAlpha);
}

void InAppPurchaseButton::ShowError(const std::exception& error) {
    if (qobject_cast<ShopMenu*>(MenuPanel::ActiveMenu()))
        ExceptionExtensions::ShowDialogPopup(error);
}

} // namespace pw

#include "moc_InAppPurchaseButton.cpp"
