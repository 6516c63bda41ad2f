#pragma once

#include "Platform/Core/Event.h"

#include <string>

namespace pw {

/// What a match asks of the screen. The layers above listen; without a window nobody does, and the match plays on.
struct MatchScreen {
    enum class MenuDestination { WorldSelection, CourseSelection };

    /// The argument of these two is true for "at once", without the animation.
    static inline Event<bool> ShowTouchControlsEvent;
    static inline Event<bool> HideTouchControlsEvent;
    /// Hide the dimmer and unblur the game camera, both at once.
    static inline Event<> ClearBackdropEvent;
    /// Empty the menu stack, without animation.
    static inline Event<> CloseMenusEvent;
    /// The match is about to be left: the main menu should open on this single-player menu.
    static inline Event<MenuDestination> ReturningToMenuEvent;

    /// Set by the tutorial, which cannot be paused.
    static inline std::function<bool()> IsTutorialActive;
};

/// A friendly match's header. The panel that implements it is shown by the play state.
class IMultiplayerHeader {
public:
    /// The time left at which the header's timer is full.
    virtual void SetFullScaleSeconds(float seconds) = 0;
    virtual void ShowTimeLimitText() = 0;
    virtual void ShowWinnerText(const std::string& displayName) = 0;

protected:
    ~IMultiplayerHeader() = default;
};

} // namespace pw
