#pragma once

#include "Platform/Tween/Tween.h"
#include "Platform/Ui/Label.h"

namespace pw {

/// A bouncing badge. It shows and hides its own object, and bounces anew when it is set while it shows.
class NotificationIndicator : public RectComponent {
    Q_OBJECT
    Q_PROPERTY(pw::Label* text MEMBER _text REQUIRED)

public:
    /// Shown for a count above 0.
    void SetNotificationCount(int count) { Show(std::to_string(count), count > 0); }
    void SetNotificationState(bool isActive) { Show("!", isActive); }

protected:
    void OnCreated() override;
    void OnEnabled() override { _bounceSequence.Restart(); }
    void OnDisabled() override { _bounceSequence.Pause(); }
    void OnDestroyed() override { _bounceSequence.Kill(); }

private:
    void Show(const std::string& text, bool isShown);

    Ref<Label> _text;
    Sequence _bounceSequence;
};

} // namespace pw
