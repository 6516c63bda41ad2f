/*
 * Runs one shared dimmer on two alphas: the image's holds the strength of the dimming, the canvas
 * group's the fade of the whole. Every show and hide goes through SetShowing, which ends the
 * running fades and switches input before a new fade starts. A hide that runs to its end finishes
 * in Clear, which resets both alphas, the text and the spinner.
 */
#include "Scripts/UI/Screen/OverlayBackground.h"

#include "Platform/Scene/Scenes.h"
#include "Platform/Ui/UiTweens.h"

namespace pw {

PW_QML_TYPE(OverlayBackground)

namespace {

constexpr float TextFadeDuration = 0.2f;

Ref<OverlayBackground> s_instance;

} // namespace

Ref<OverlayBackground> OverlayBackground::Instance() {
    return s_instance;
}

void OverlayBackground::OnCreated() {
    _canvasGroup = &Require<CanvasGroup>();
    _image = &Require<Graphic>();
    _canvas = &Require<Canvas>();
    // A second overlay destroys its own object, and the first stays the instance.
    if (s_instance)
        return Object().DestroyImmediate();
    s_instance = this;
    Object().KeepAcrossScenes();

    SetSortingOrder(-1);
    Hide(0);
    Scenes::ActiveSceneChanged.Subscribe(this, [this] { Hide(0); });
}

Task<> OverlayBackground::ShowBackground(const Canvas& referenceCanvas, float duration, float opacity) {
    // For a canvas at order 10 the overlay goes to 9.
    return ShowBackground(duration, referenceCanvas.SortingOrder() - 1, opacity);
}

Task<> OverlayBackground::ShowBackground(float duration, int sortingOrder, float opacity) {
    SetSortingOrder(sortingOrder);
    return ShowBackground(duration, opacity);
}

Task<> OverlayBackground::ShowBackground(float duration, float opacity) {
    SetShowing(true);
    _opacityWhenShown = opacity;
    Tweens::Fade(_image, opacity, duration);
    co_await Tweens::Fade(_canvasGroup, 1, duration);
}

Task<> OverlayBackground::Hide(float duration) {
    SetShowing(false);
    if (duration > 0) {
        const bool hasFadedOut = co_await Tweens::Fade(_canvasGroup, 0, duration);
        // A later show or hide kills this fade, which then reports false. Clearing here would wipe
        // what that call has just set up.
        if (!hasFadedOut)
            co_return;
    }
    Clear();
}

void OverlayBackground::SetShowing(bool isShowing) {
    Tweens::Kill(_canvasGroup);
    Tweens::Kill(_image);
    _canvasGroup->SetBlocksRaycasts(isShowing);
    _canvasGroup->SetInteractable(isShowing);
    _isShowing = isShowing;
}

void OverlayBackground::Clear() {
    _canvasGroup->SetAlpha(0);
    _image->SetAlpha(0);
    HideText();
    HideLoadingSpinner();
}

Task<> OverlayBackground::ShowText(LocalizedString text) {
    // Stops a cross-fade in progress, whose callback could otherwise put its older text over this
    // one.
    Tweens::Kill(_text);
    if (!_text->IsActiveSelf()) {
        _text->SetLocalized(text);
        _text->SetAlpha(1);
        _text->SetActive(true);
        co_return;
    }
    const Sequence crossFade = Tweens::NewSequence(_text)
                                   .Append(Tweens::Fade(_text, 0, TextFadeDuration))
                                   .AppendCallback([this, text] { _text->SetLocalized(text); })
                                   .Append(Tweens::Fade(_text, 1, TextFadeDuration));
    co_await crossFade;
}

void OverlayBackground::HideText() {
    Tweens::Kill(_text);
    _text->SetActive(false);
}

} // namespace pw

#include "moc_OverlayBackground.cpp"
