#pragma once

#include "Platform/Scene/Component.h"
#include "Platform/Ui/Screen.h"

namespace pw {

/// Watches the screen's safe area, size and orientation.
class ScreenChangeListener : public Component {
public:
    /// Also raised in the first frame.
    static inline Event<> ScreenChangedEvent;

    /// Creates the one listener, which outlives scenes.
    static void Initialize();

protected:
    void OnFrameUpdate() override;

private:
    Rect _lastSafeArea;
    Vec2 _lastScreenSize;
    ScreenOrientation _lastOrientation = ScreenOrientation::Unknown;
};

} // namespace pw
