/*
 * Moves the mascot and its speech bubble in and out. Each keeps a flag that changes once its
 * animation has been awaited, and that turns a repeated Show or Hide into a no-op. The bubble
 * reads the mascot's side and anchor when it is shown, so the mascot has to be in place first.
 */
#include "Scripts/Tutorial/Overlay/TutorialCharacter.h"

#include "Platform/Scene/CanvasGroup.h"
#include "Platform/Tween/Tweens.h"

namespace pw {

PW_QML_TYPE(TutorialCharacter)
PW_QML_TYPE(TutorialSpeechBubble)

void TutorialCharacter::Reset() {
    Object().SetActive(false);
    _isShown = false;
}

Task<> TutorialCharacter::Show(Position position, bool isRaised) {
    if (_isShown)
        co_return;
    Object().SetActive(true);
    _position = position;
    // The tween below names no start value, so the mascot must be put off screen here first.
    SetHorizontalPosition(position, _offScreenPosition);
    SetDirection(position);
    const float y = isRaised ? _raisedPosition : _onScreenPosition;
    // Over the long way up, the usual overshoot would leave the screen.
    const float overshoot = isRaised ? 0.8f : DefaultOvershoot;
    co_await Tweens::MoveAnchoredY(&Object(), y, _animationDuration).SetEase(Ease::OutBack, overshoot);
    _isShown = true;
}

Task<> TutorialCharacter::Hide() {
    if (!_isShown)
        co_return;
    co_await Tweens::MoveAnchoredY(&Object(), _offScreenPosition, _animationDuration).SetEase(Ease::InBack);
    _isShown = false;
}

void TutorialCharacter::SetHorizontalPosition(Position position, float y) {
    RectItem& item = RectTransform();
    // Half the free width is the furthest the mascot can go from the middle. With a parent 1600
    // wide and a mascot 400 wide, reach is 600, and 765 becomes 600. A mascot wider than its
    // parent gets 0, because std::clamp needs its lower bound not to exceed the upper.
    const float reach = std::max(0.0f, (item.ParentRect()->Width() - item.Width()) / 2);
    const float x = position == Position::Right ? _rightScreenPosition : _leftScreenPosition;
    item.SetAnchoredPosition({std::clamp(x, -reach, reach), y});
}

void TutorialCharacter::SetDirection(Position position) {
    Object().SetLocalScale({position == Position::Right ? -1.0f : 1.0f, 1});
}

void TutorialSpeechBubble::Reset() {
    Object().SetActive(false);
    Object().SetLocalScale({0, 0});
    SetTapHintShown(false);
    _isShown = false;
}

void TutorialSpeechBubble::SetText(std::string text) {
    _text->SetText(std::move(text));
}

void TutorialSpeechBubble::SetTapHintShown(bool isShown) {
    // The pulse loops forever and ends only when killed. Killing it first also keeps a second call
    // from stacking another.
    Tweens::Kill(_tapHint);
    _tapHint->SetActive(isShown);
    if (isShown)
        Tweens::Scale(_tapHint, 1.06f, 0.5f).From(1.0f).SetLoops(Tween::Forever, LoopType::Yoyo);
}

Task<> TutorialSpeechBubble::Show() {
    if (_isShown)
        co_return;
    Object().SetActive(true);
    co_await UpdatePosition();
    Tweens::Scale(&Object(), 1, _animationDuration).From(0.0f).SetEase(Ease::OutBack);
    // Only the fade is awaited. By default it takes 0.175 s, while the scale runs on to 0.35 s.
    co_await Tweens::Fade(&Require<CanvasGroup>(), 1, _animationDuration / 2).From(0.0f);
    _isShown = true;
}

Task<> TutorialSpeechBubble::Hide() {
    if (!_isShown)
        co_return;
    // Show returns before its scale tween is done, so that one may still be growing the bubble.
    Tweens::Kill(&Object());
    Tweens::Scale(&Object(), 0, _animationDuration).From(1.0f).SetEase(Ease::InBack);
    const float quarter = _animationDuration / 4;
    // The fade waits out three quarters of the shrinking and ends together with it: 0.2625 s of
    // delay and 0.0875 s of fade make 0.35 s.
    co_await Tweens::Fade(&Require<CanvasGroup>(), 0, quarter).From(1.0f).SetDelay(3 * quarter);
    _isShown = false;
}

Task<> TutorialSpeechBubble::UpdatePosition() {
    constexpr double SettleSeconds = 0.1;
    const bool isOnTheRight = _character->CharacterPosition() == TutorialCharacter::Position::Right;
    // The pivot lies on the mascot's side, so the bubble grows away from it.
    RectTransform().SetPivot({isOnTheRight ? 1.0f : 0.0f, 0.5f});
    co_await DelayRealtime(SettleSeconds);
    Object().SetPosition(_character->SpeechBubblePosition());
    co_await DelayRealtime(SettleSeconds);
    _leftTail->SetActive(!isOnTheRight);
    _rightTail->SetActive(isOnTheRight);
}

} // namespace pw

#include "moc_TutorialCharacter.cpp"
