#pragma once

#include "Platform/Core/Event.h"
#include "Platform/Core/Math.h"

#include <QString>

#include <span>

class QEvent;

namespace pw {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// A finger, in screen units. The left mouse button is one too.
struct Touch {
    int Id = 0;
    TouchPhase Phase = TouchPhase::Began;
    Vec2 Position;
    /// The way it moved in this frame.
    Vec2 Delta;

    bool IsOver() const { return Phase == TouchPhase::Ended || Phase == TouchPhase::Canceled; }
};

/// A key going down or repeating, or text from the on-screen keyboard.
struct Keystroke {
    int Key = 0;
    Qt::KeyboardModifiers Modifiers;
    QString Text;
};

/// What the player did, as of the start of this frame. Even the briefest tap or key press lasts for two frames: one
/// in which it begins and one in which it ends.
class Input {
public:
    static constexpr int MouseId = -1;

    /// In the order in which they began.
    static std::span<const Touch> Touches();
    /// Notches that the wheel turned in this frame; positive is away from the player.
    static float WheelDelta();
    /// Where the last finger or the mouse was.
    static Vec2 PointerPosition();

    static bool IsHeld(Qt::Key key);
    static bool WasPressed(Qt::Key key);
    static bool WasReleased(Qt::Key key);
    /// A key or a finger went down in this frame.
    static bool WasAnythingPressed();

    /// For text entry. While it has the keyboard, only the back key reaches the functions above.
    static Event<const Keystroke&> Typed;
    static bool IsTyping();
    static void SetTyping(bool isTyping);
    /// For what covers the whole game: every key press goes to `Typed` alone, the back key too.
    static void SetKeysCaptured(bool areCaptured);

    /// Queues a window event for the next frame. False if it is not input.
    static bool Take(const QEvent& event);
    /// Queues the end of every touch and key press, for when their real ends would go elsewhere.
    static void ReleaseAll();
    static void BeginFrame();
    /// Forgets everything at once.
    static void Reset();
};

} // namespace pw
