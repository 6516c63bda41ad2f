/*
 * Opens and closes a gallery menu, animating only those that are popups.
 */
#include "Scripts/UI/Gallery/GalleryMenu.h"

#include "Platform/Ui/UiTweens.h"
#include "Scripts/UI/Screen/OverlayBackground.h"

namespace pw {

PW_QML_TYPE(GalleryMenu)

void GalleryMenu::OnCreated() {
    MenuPanel::OnCreated();
    // A landing menu has no open button, so going on would dereference null.
    if (IsLandingMenu())
        return;
    _openButton->OnClick.Subscribe(this, [this] { Push(); });
}

Task<> GalleryMenu::EnterTransition() {
    if (IsLandingMenu())
        co_return;
    Tweens::Scale(_window, 1, 0.3f).From(0.8f).SetEase(Ease::OutBack);
    Tweens::Fade(&GetCanvasGroup(), 1, 0.15f);
    // Only the dimmer is awaited. The window's scale and fade run alongside it and do not hold up
    // the end of the transition.
    co_await OverlayBackground::Instance()->ShowBackground(GetCanvas());
}

Task<> GalleryMenu::ExitTransition() {
    if (IsLandingMenu())
        co_return;
    Tweens::Fade(&GetCanvasGroup(), 0, 0.15f);
    co_await OverlayBackground::Instance()->Hide();
}

} // namespace pw

#include "moc_GalleryMenu.cpp"
