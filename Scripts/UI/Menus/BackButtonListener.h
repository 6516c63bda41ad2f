#pragma once

#include "Platform/Scene/Component.h"

namespace pw {

/// Turns the device's back key, Escape on a desktop, into an event.
class BackButtonListener : public Component {
public:
    static inline Event<> PressedEvent;

    /// Creates the one listener, which outlives scenes.
    static void Initialize();

protected:
    void OnFrameUpdate() override;
};

} // namespace pw
