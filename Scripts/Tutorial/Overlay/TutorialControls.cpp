/*
 * Drives the pointing hand and the skip button. The button's slides share one path that blocks
 * presses from the start, and only Show allows them again at its end. A press is reported to
 * subscribers without waiting for the button to slide away.
 */
#include "Scripts/Tutorial/Overlay/TutorialControls.h"

#include "Platform/Tween/Tweens.h"

namespace pw {

PW_QML_TYPE(TutorialPointer)
PW_QML_TYPE(TutorialSkipButton)

void TutorialPointer::Reset() {
    Object().SetActive(false);
    PlayAnimation("");
}

void TutorialPointer::PlayAnimation(std::string_view animationName) {
    // True for an empty name too, which is how Reset stops the clip. The letters are taken as
    // unsigned char because std::isspace is undefined for negative values.
    if (std::ranges::all_of(animationName, [](unsigned char letter) { return std::isspace(letter); }))
        _pointerSkeleton->Animator().ClearTracks();
    else
        _pointerSkeleton->Animator().Play(0, animationName, {.Loops = true});
}

void TutorialSkipButton::OnCreated() {
    _skipButton->OnClick.Subscribe(this, &TutorialSkipButton::OnSkipButtonPressed);
}

void TutorialSkipButton::Reset() {
    Object().SetActive(false);
    _isShown = false;
    _skipButton->SetInteractable(false);
    Tweens::Kill(_containerTransform);
    _containerTransform->SetAnchoredPosition({0, offScreenPositionY});
}

Task<> TutorialSkipButton::Show() {
    if (_isShown)
        co_return;
    co_await Slide(offScreenPositionY, onScreenPositionY);
    _skipButton->SetInteractable(true);
    _isShown = true;
}

Task<> TutorialSkipButton::Hide() {
    if (!_isShown)
        co_return;
    co_await Slide(onScreenPositionY, offScreenPositionY);
    _isShown = false;
}

Task<> TutorialSkipButton::Slide(float from, float to) {
    constexpr double PauseSeconds = 0.2;
    Object().SetActive(true);
    _skipButton->SetInteractable(false);
    co_await Tweens::MoveAnchoredY(_containerTransform, to, animationTime).From(from).SetEase(Ease::InOutBack);
    // The pause counts as part of the slide, so the button can be pressed 0.7 s after Show begins.
    co_await DelayRealtime(PauseSeconds);
}

void TutorialSkipButton::OnSkipButtonPressed() {
    HideAfterPress();
    OnSkipButtonPressedCallback.Raise();
}

Routine TutorialSkipButton::HideAfterPress() {
    co_await DelayRealtime(0.5);
    co_await Hide();
}

} // namespace pw

#include "moc_TutorialControls.cpp"
