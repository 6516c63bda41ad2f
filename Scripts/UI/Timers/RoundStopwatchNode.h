/*
 * Declares a component that shows the elapsed hole time and lets other code read it.
 */
#pragma once

#include "Platform/Ui/Label.h"

namespace pw {

/// The time that the hole has taken so far.
class RoundStopwatchNode : public Component {
    Q_OBJECT
    Q_PROPERTY(pw::RectItem* clockHandImage MEMBER ClockHandImage REQUIRED)
    Q_PROPERTY(pw::Label* timeText MEMBER TimeText REQUIRED)
    Q_PROPERTY(float fullSpinSeconds MEMBER FullSpinSeconds)

public:
    Ref<RectItem> ClockHandImage;
    Ref<Label> TimeText;
    // Anything below 0.1 is treated as 0.1.
    float FullSpinSeconds = 10;

    float TimeElapsedSeconds() const { return _timeElapsedSeconds; }

protected:
    void OnFrameUpdate() override;

private:
    // Refreshed on every frame; never negative, and 0 while there is no game type manager.
    float _timeElapsedSeconds = 0;
};

} // namespace pw
