#pragma once

#include "Platform/Core/Event.h"

namespace pw {

/// The game's pause flag. A repeated request is ignored.
class PauseManager {
public:
    static bool IsPaused();
    static inline Event<bool> IsPausedChanged;

    /// Also stops game time if `controlTimeScale` is set.
    static void Pause(bool controlTimeScale);
    /// Always puts the time scale back to 1.
    static void Unpause();
};

} // namespace pw
