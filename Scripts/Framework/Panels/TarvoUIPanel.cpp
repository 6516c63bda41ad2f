/*
 * Moves a panel between its hidden and shown pose. ShowPanel and HidePanel flip IsShowing at once
 * and then start a routine that stops the animation before it, so IsShowing tells where the panel
 * is heading, not that it has arrived. That routine starts the zoom and slide as routines of their
 * own and reports through the callback and then the event. SetPose jumps straight to a pose and
 * reports nothing.
 */
#include "Scripts/Framework/Panels/TarvoUIPanel.h"

#include "Scripts/Infrastructure/Utilities/SceneObjectUtils.h"

namespace pw {
namespace {

// SmoothDamp closes in on its target ever more slowly, so the loops stop within these distances
// and then set the exact value.
constexpr float ZoomTolerance = 0.01f;
constexpr float SlideTolerance = 0.1f;

} // namespace

PW_QML_TYPE(TarvoUIPanel)

void TarvoUIPanel::OnCreated() {
    // A squared length below 1e-10 is a length below 0.00001, which counts as zero without an
    // exact float comparison.
    if (ShownPosition.LengthSquared() < 1e-10f)
        ShownPosition = Object().AnchoredPosition();
    _canvasGroup = &SceneObjectUtils::GetOrAddComponent<CanvasGroup>(Object());
}

void TarvoUIPanel::OnEnabled() {
    // StartHidden wins over ShowOnEnable. With neither set, the pose is left alone and the panel
    // only counts as showing, so that a later HidePanel takes effect.
    if (StartHidden)
        SetHiddenPosition();
    else if (ShowOnEnable)
        ShowPanel();
    else
        IsShowing = true;
}

void TarvoUIPanel::ShowPanel(Callback onShowEvent) {
    if (!std::exchange(IsShowing, true))
        ShowPanelRoutine(std::move(onShowEvent));
}

void TarvoUIPanel::HidePanel(Callback onHideEvent) {
    // The flag is cleared even when the object is inactive, so the next ShowPanel still runs.
    if (std::exchange(IsShowing, false) && Object().IsActiveInHierarchy())
        HidePanelRoutine(std::move(onHideEvent));
}

void TarvoUIPanel::ShowHUDListener(bool shouldShow) {
    if (shouldShow)
        ShowPanel();
    else
        HidePanel();
}

void TarvoUIPanel::SetHiddenPosition() {
    SetPose(false);
}

void TarvoUIPanel::SetShownPosition() {
    SetPose(true);
}

bool TarvoUIPanel::Zooms() const {
    return AnimationType == PanelAnimation::Zoom || AnimationType == PanelAnimation::ZoomAndSlide;
}

bool TarvoUIPanel::Slides() const {
    return AnimationType == PanelAnimation::Slide || AnimationType == PanelAnimation::ZoomAndSlide;
}

void TarvoUIPanel::SetPose(bool isShown) {
    IsShowing = isShown;
    if (Zooms())
        Object().SetLocalScale(Vec2::All(isShown ? 1 : 0));
    if (Slides())
        Object().SetAnchoredPosition(isShown ? ShownPosition : HiddenPosition);
}

// A show or hide that another supersedes never reports that it has finished.
Routine TarvoUIPanel::ShowPanelRoutine(Callback onShowEvent) {
    _animation.Stop();
    return _animation = AnimateRoutine(true, std::move(onShowEvent));
}

Routine TarvoUIPanel::HidePanelRoutine(Callback onHideEvent) {
    _animation.Stop();
    return _animation = AnimateRoutine(false, std::move(onHideEvent));
}

Routine TarvoUIPanel::AnimateRoutine(bool shouldShow, Callback onDone) {
    // Both are stopped whatever the current animation type, or an older zoom or slide would go on
    // moving the object against the new one.
    ZoomAnimation.Stop();
    SlideAnimation.Stop();
    if (Zooms())
        ZoomAnimation = shouldShow ? ZoomPanelRoutine(0, 1) : ZoomPanelRoutine(1, 0);
    if (Slides())
        SlideAnimation = shouldShow ? SlidePanelRoutine(HiddenPosition, ShownPosition)
                                    : SlidePanelRoutine(ShownPosition, HiddenPosition);

    while (ZoomAnimation.IsRunning() && SlideAnimation.IsRunning())
        co_await EndOfFrame();

    if (onDone)
        onDone();
    (shouldShow ? PanelShowEvent : PanelHideEvent).Raise();
}

Routine TarvoUIPanel::ZoomPanelRoutine(float startScale, float endScale) {
    const Vec2 target = Vec2::All(endScale);
    ZoomVelocity = {};
    // Starts from the given scale, not the current one: a hide that interrupts a show at scale 0.4
    // begins at 1.
    Object().SetLocalScale(Vec2::All(startScale));
    while (Distance(Object().LocalScale(), target) > ZoomTolerance) {
        Object().SetLocalScale(
            SmoothDamp(Object().LocalScale(), target, ZoomVelocity, AnimationDuration, Time::DeltaTime()));
        co_await EndOfFrame();
    }
    Object().SetLocalScale(target);
}

Routine TarvoUIPanel::SlidePanelRoutine(Vec2 startPosition, Vec2 endPosition) {
    SlideVelocity = {};
    Object().SetAnchoredPosition(startPosition);
    while (Distance(Object().AnchoredPosition(), endPosition) > SlideTolerance) {
        Object().SetAnchoredPosition(
            SmoothDamp(Object().AnchoredPosition(), endPosition, SlideVelocity, AnimationDuration, Time::DeltaTime()));
        co_await EndOfFrame();
    }
    Object().SetAnchoredPosition(endPosition);
}

} // namespace pw

#include "moc_TarvoUIPanel.cpp"
