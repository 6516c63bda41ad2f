#pragma once

namespace pw {

/// While one of these lives and the game is not in the background, the display stays lit without touches, as a
/// phone's keep-screen-on flag does. A desktop has no such flag: there the session's screen saver is asked over D-Bus
/// to hold off, and is let go while the game is minimised. Without a session bus the display sleeps as it would.
class ScreenSleepBlocker {
public:
    ScreenSleepBlocker();
    ~ScreenSleepBlocker();
    ScreenSleepBlocker(const ScreenSleepBlocker&) = delete;
    ScreenSleepBlocker& operator=(const ScreenSleepBlocker&) = delete;

    /// The game asks for the display to stay lit now.
    static bool IsBlocking();
};

} // namespace pw
