#pragma once

#include "Platform/Scene/CanvasGroup.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/Label.h"

namespace pw {

/// Shows seconds running out, as a number and a shrinking fill. It needs a `CanvasGroup` on its object.
class TimerNode : public Component {
    Q_OBJECT
    Q_PROPERTY(pw::Image* fillImage MEMBER FillImage)
    Q_PROPERTY(pw::Label* timeText MEMBER TimeText)
    Q_PROPERTY(float timerDuration READ TimerDuration WRITE SetTimerDuration)
    Q_PROPERTY(float timeRemaining MEMBER _timeRemaining)
    Q_PROPERTY(bool shouldAutoUpdate MEMBER ShouldAutoUpdate)

public:
    Ref<Image> FillImage;
    Ref<Label> TimeText;
    /// Whether it counts down by itself.
    bool ShouldAutoUpdate = false;

    void Setup(float duration, bool autoUpdate, bool immediatelyShowTimer);
    /// `updateTimeFunc` is asked for the remaining time on every frame.
    template <std::invocable Function>
    void Setup(float duration, Function updateTimeFunc, bool immediatelyShowTimer) {
        Setup(duration, false, immediatelyShowTimer);
        _updateTimeFunc = std::move(updateTimeFunc);
    }

    void Show() { SetVisibility(true); }
    void Hide() { SetVisibility(false); }
    void SetVisibility(bool isVisible) { Require<CanvasGroup>().SetAlpha(isVisible ? 1 : 0); }

    float TimeRemaining() const { return _timeRemaining; }
    /// Kept between 0 and the duration.
    void SetTimeRemaining(float seconds);
    float TimerDuration() const { return _timerDuration; }
    /// Throws unless it is above 0.
    void SetTimerDuration(float seconds);
    /// The share of the duration that remains.
    float Progress() const { return Clamp01(_timeRemaining / _timerDuration); }

protected:
    void OnEnabled() override { SetTimeRemaining(_timeRemaining); }
    void OnFrameUpdate() override;

private:
    void UpdateFillImage();
    void UpdateText();

    float _timerDuration = 1;
    float _timeRemaining = 0;
    std::function<float()> _updateTimeFunc;
};

} // namespace pw
