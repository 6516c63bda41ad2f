/*
 * Fades and slides the two layers behind the tutorial. The dimmer restarts its fade from a fixed
 * alpha on every call, while the halftone remembers whether it is shown and ignores a repeated
 * request. Both hide by animation alone and leave their object active; only Reset deactivates it,
 * at once.
 */
#include "Scripts/Tutorial/Overlay/TutorialBackground.h"

#include "Platform/Scene/CanvasGroup.h"
#include "Platform/Tween/Tweens.h"
#include "Platform/Ui/Canvas.h"

namespace pw {

PW_QML_TYPE(TutorialBackgroundOverlay)
PW_QML_TYPE(TutorialBackgroundHalftone)

void TutorialBackgroundOverlay::Reset() {
    Object().SetActive(false);
}

Task<> TutorialBackgroundOverlay::Show() {
    Object().SetActive(true);
    CanvasGroup& group = Require<CanvasGroup>();
    // Ends a fade that is still running, so that two tweens do not write the same alpha.
    Tweens::Kill(&group);
    group.SetBlocksRaycasts(true);
    group.SetInteractable(true);
    return Tweens::Fade(&group, FADE_IN_MAX_ALPHA, FADE_IN_DURATION).From(0.0f).AsTask();
}

Task<> TutorialBackgroundOverlay::Hide() {
    CanvasGroup& group = Require<CanvasGroup>();
    // Unseen, it would go on swallowing the touches that the next steps wait for.
    group.SetBlocksRaycasts(false);
    return Tweens::Fade(&group, 0, FADE_OUT_DURATION).From(FADE_IN_MAX_ALPHA).AsTask();
}

void TutorialBackgroundHalftone::Reset() {
    Object().SetActive(false);
    _isShown = false;
}

Task<> TutorialBackgroundHalftone::Show() {
    Object().SetActive(true);
    if (_isShown)
        co_return;
    // With the defaults it rises from -500 to 0 in half a second, running a little past 0 before
    // it settles.
    co_await Tweens::MoveAnchoredY(&Object(), 0, _duration).From(_offScreenPosition).SetEase(Ease::OutBack);
    _isShown = true;
}

Task<> TutorialBackgroundHalftone::Hide() {
    if (!_isShown)
        co_return;
    co_await Tweens::MoveAnchoredY(&Object(), _offScreenPosition, _duration).From(0.0f).SetEase(Ease::InBack);
    _isShown = false;
}

void TutorialBackgroundHalftone::SetCanvasSortingOrder(bool overrideSorting, int sortingOrder) {
    if (auto* canvas = GetComponent<Canvas>()) {
        canvas->SetOverrideSorting(overrideSorting);
        canvas->SetSortingOrder(sortingOrder);
    }
}

} // namespace pw

#include "moc_TutorialBackground.cpp"
