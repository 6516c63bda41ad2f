/*
 * Shows a bundle's details over the shop and hands the wish to buy back to the button that opened
 * it. Setup comes before the push; the transitions then fade the panel, the dimmer and the
 * camera's blur together. The popup destroys itself once it has left the menu stack.
 */
#include "Scripts/UI/Shop/LegendaryDealDetailsPopup.h"

#include "Platform/Tween/Tweens.h"
#include "Scripts/UI/Screen/BlurGameCamera.h"
#include "Scripts/UI/Screen/OverlayBackground.h"

namespace pw {

PW_QML_TYPE(LegendaryDealDetailsPopup)

void LegendaryDealDetailsPopup::Setup(const BrainCloudPromotion& promotion, std::function<void()> purchaseCallback) {
    // This inner button only displays the deal. The purchase hangs on _purchaseButton, which calls
    // back to the shop's button.
    _dealPurchaseButton->Setup(promotion);
    _purchaseButton->OnClick.Subscribe(this, std::move(purchaseCallback));
    _closeButton->OnClick.Subscribe(this, &LegendaryDealDetailsPopup::OnBackButtonPressed);
}

Task<> LegendaryDealDetailsPopup::EnterTransition() {
    const Ref<BlurGameCamera> camera = BlurGameCamera::Instance();
    // The three effects run side by side, and the transition ends with the last. Without a blur
    // camera an empty task takes its place.
    return WhenAll(Tweens::Fade(&GetCanvasGroup(), 1, 0.3f).AsTask(),
                   OverlayBackground::Instance()->ShowBackground(GetCanvas()), camera ? camera->Blur(0.3f) : Task<>());
}

void LegendaryDealDetailsPopup::OnPostEnterTransition() {
    MenuPanel::OnPostEnterTransition();
    // A dialog that covered it has had the dimmer.
    OverlayBackground::Instance()->ShowBackground(GetCanvas());
}

Task<> LegendaryDealDetailsPopup::ExitTransition() {
    const Ref<BlurGameCamera> camera = BlurGameCamera::Instance();
    return WhenAll(Tweens::Fade(&GetCanvasGroup(), 0, 0.2f).AsTask(), OverlayBackground::Instance()->Hide(),
                   camera ? camera->Unblur(0.2f) : Task<>());
}

void LegendaryDealDetailsPopup::OnPostExitTransition() {
    MenuPanel::OnPostExitTransition();
    // A panel can also exit because another covers it. It is then still in the stack and has to
    // survive to be shown again.
    if (!IsInStack())
        Object().Destroy();
}

void LegendaryDealDetailsPopup::OnBackButtonPressed() {
    // The close button comes through here as well, so neither way closes the popup while a
    // purchase holds the screen.
    if (IsActive() && !InAppPurchaseButton::IsPurchasing())
        PopAsync(false, true);
}

} // namespace pw

#include "moc_LegendaryDealDetailsPopup.cpp"
