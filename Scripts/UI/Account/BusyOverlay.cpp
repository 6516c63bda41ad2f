/*
 * Notes the state of the one shared dimmer, raises it with a spinner, and later puts back what was
 * noted.
 */
#include "Scripts/UI/Account/BusyOverlay.h"

#include "Scripts/UI/Screen/OverlayBackground.h"

namespace pw {

bool BusyOverlay::IsUp() {
    const Ref<OverlayBackground> overlay = OverlayBackground::Instance();
    // The order tells a busy dimmer from one that stands at another order for a dialog.
    return overlay && overlay->IsShowing() && overlay->SortingOrder() == SortingOrder;
}

void BusyOverlay::Remember() {
    const Ref<OverlayBackground> overlay = OverlayBackground::Instance();
    _wasShowing = overlay->IsShowing();
    _sortingOrder = overlay->SortingOrder();
    // A visible dimmer keeps its opacity when `Show` takes it over. A hidden one comes up at
    // `FadeInMaxAlpha`.
    _opacity = _wasShowing ? overlay->OpacityWhenShown() : OverlayBackground::FadeInMaxAlpha;
}

void BusyOverlay::Show() const {
    OverlayBackground::Instance()->ShowBackground(0, SortingOrder, _opacity);
    OverlayBackground::Instance()->ShowLoadingSpinner();
}

void BusyOverlay::Restore() const {
    const Ref<OverlayBackground> overlay = OverlayBackground::Instance();
    overlay->HideLoadingSpinner();
    overlay->HideText();
    if (_wasShowing)
        overlay->ShowBackground(0, _sortingOrder, _opacity);
    else
        overlay->Hide();
}

} // namespace pw
