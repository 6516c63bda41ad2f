/*
 * Polls every frame for a chance to open, then lets the menu stack's transition hooks carry the
 * dialog through its life. `_isOpen` tells a fresh opening from a return after being covered, and
 * `_isLeaving` marks an exit that is still playing. The overlay background is shared between
 * dialogs, so each one hides it only while it sorts directly beneath its own canvas.
 */
#include "Scripts/UI/Dialogs/ModalDialog.h"

#include "Platform/Scene/Scenes.h"
#include "Platform/Tween/Tweens.h"
#include "Scripts/UI/Screen/OverlayBackground.h"

namespace pw {

PW_QML_BASE(ModalDialog)

namespace {

/// Leaves room for the dimmer between two dialogs.
constexpr int SortingGap = 10;

} // namespace

LocalizedString ModalDialog::Filled(LocalizedString text, const LocalizedArguments& arguments) {
    if (!arguments.empty()) {
        text.ClearVariables();
        text.SetArguments(arguments);
    }
    return text;
}

void ModalDialog::OnCreated() {
    MenuPanel::OnCreated();
    // Remembered as the floor, because each opening overwrites the canvas's order.
    _lowestSortingOrder = GetCanvas().SortingOrder();
    // The change of scene has hidden the dimmer.
    Scenes::ActiveSceneChanged.Subscribe(this, [this] {
        if (IsActive())
            ShowDimmer();
    });
}

void ModalDialog::OnFrameUpdate() {
    // The stack is emptied without a word when the active menu is destroyed.
    if (_isOpen && !_isLeaving && !IsInStack())
        OnPostExitTransition();
    OpenIfWanted();
}

void ModalDialog::OpenIfWanted() {
    // `_isOpen` stays true while the dialog is covered, so it is not pushed a second time.
    if (!_isOpen && !IsTransitioning() && WantsToOpen())
        Push(true, false);
}

void ModalDialog::OnPreEnterTransition() {
    if (!_isOpen) {
        // The highest result wins: with a floor of 100 and a menu at 110 below, the order becomes
        // max(100, 120) = 120.
        int order = _lowestSortingOrder;
        for (const MenuPanel* below : TraceStack())
            order = std::max(order, below->GetCanvas().SortingOrder() + SortingGap);
        GetCanvas().SetSortingOrder(order);
        OnOpening();
        _isOpen = true;
    }
    MenuPanel::OnPreEnterTransition();
}

Task<> ModalDialog::EnterTransition() {
    const Task<> fade = Tweens::Fade(&GetCanvasGroup(), 1, _fades.In).AsTask();
    const Task<> pop = Tweens::Scale(_window, 1, 0.35f).From(0.5f).SetEase(Ease::OutBack, 2).AsTask();
    return WhenAll(fade, pop, ShowDimmer());
}

void ModalDialog::OnPostEnterTransition() {
    MenuPanel::OnPostEnterTransition();
    // Uncovered without a transition, it has to take the dimmer back.
    if (!HasDimmer())
        ShowDimmer();
}

void ModalDialog::OnPreExitTransition() {
    // Keeps `OnFrameUpdate` from finishing the exit early while the fade is still running off the
    // stack.
    _isLeaving = true;
}

Task<> ModalDialog::ExitTransition() {
    return WhenAll(Tweens::Fade(&GetCanvasGroup(), 0, _fades.Out).AsTask(), HideDimmer());
}

void ModalDialog::OnPostExitTransition() {
    MenuPanel::OnPostExitTransition();
    _isLeaving = false;
    if (IsInStack())
        return;
    // Left without a transition, it still has the dimmer.
    HideDimmer();
    // Cleared before `OnClosed`, so an override that calls `OpenIfWanted` finds the dialog closed.
    _isOpen = false;
    OnClosed();
}

Task<> ModalDialog::ShowDimmer() {
    return DimsBackground() ? OverlayBackground::Instance()->ShowBackground(GetCanvas()) : Task<>();
}

Task<> ModalDialog::HideDimmer() {
    return HasDimmer() ? OverlayBackground::Instance()->Hide(_fades.DimmerOut) : Task<>();
}

bool ModalDialog::HasDimmer() const {
    const Ref<OverlayBackground> dimmer = OverlayBackground::Instance();
    // A dialog at order 120 owns the dimmer only while that sits at 119.
    return dimmer && dimmer->IsShowing() && dimmer->SortingOrder() == GetCanvas().SortingOrder() - 1;
}

} // namespace pw

#include "moc_ModalDialog.cpp"
