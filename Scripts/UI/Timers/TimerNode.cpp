/*
 * Counts down a duration, fed either by a function asked on each frame or by the frame time. Both
 * go through SetTimeRemaining, which clamps the value and redraws the fill and the text.
 */
#include "Scripts/UI/Timers/TimerNode.h"

namespace pw {

PW_QML_TYPE(TimerNode)

void TimerNode::Setup(float duration, bool autoUpdate, bool immediatelyShowTimer) {
    // A node set up again must not keep asking the function of its previous use.
    _updateTimeFunc = nullptr;
    // The duration comes first because SetTimeRemaining clamps to it.
    SetTimerDuration(duration);
    SetTimeRemaining(duration);
    ShouldAutoUpdate = autoUpdate;
    if (immediatelyShowTimer)
        Show();
}

void TimerNode::SetTimeRemaining(float seconds) {
    _timeRemaining = std::clamp(seconds, 0.0f, _timerDuration);
    UpdateFillImage();
    UpdateText();
}

void TimerNode::SetTimerDuration(float seconds) {
    // Written as a negation so that NaN is refused too.
    if (!(seconds > 0))
        throw ArgumentOutOfRangeException("Timer duration must be greater than 0f.", "TimerDuration");
    _timerDuration = seconds;
}

void TimerNode::OnFrameUpdate() {
    if (_updateTimeFunc)
        SetTimeRemaining(_updateTimeFunc());
    else if (ShouldAutoUpdate && _timeRemaining > 0)
        SetTimeRemaining(_timeRemaining - Time::DeltaTime());
}

void TimerNode::UpdateFillImage() {
    if (FillImage)
        FillImage->SetFillAmount(Progress());
}

void TimerNode::UpdateText() {
    // Rounds up, so 0.2 s still reads 1 and 0 appears only when time is up.
    if (TimeText)
        TimeText->SetText(std::to_string(int(std::ceil(_timeRemaining))));
}

} // namespace pw

#include "moc_TimerNode.cpp"
