#include "Platform/Ui/Input.h"

#include "Platform/Core/Keyboard.h"
#include "Platform/Core/Log.h"
#include "Platform/Ui/Screen.h"

#include <QGuiApplication>
#include <QtGui/qevent.h>

#include <deque>
#include <set>
#include <variant>

namespace pw {

Event<const Keystroke&> Input::Typed;

namespace {

struct KeyChange {
    Keystroke Stroke;
    bool IsDown;
    bool IsRepeat;
};
struct WheelTurn {
    Vec2 Position;
    float Notches;
};
struct FocusLoss {};

struct State {
    std::deque<std::variant<Touch, KeyChange, WheelTurn, FocusLoss>> Queue;
    std::vector<Touch> Touches;
    std::set<int> Held, Pressed, Released;
    Vec2 Pointer;
    float Wheel = 0;
    bool IsTyping = false;
    bool AreKeysCaptured = false;
} state;

// Each `Apply` returns false if its change has to wait for the next frame.

bool Apply(const Touch& change) {
    const auto touch = std::ranges::find(state.Touches, change.Id, &Touch::Id);
    if (touch == state.Touches.end()) {
        if (change.Phase == TouchPhase::Began)
            state.Touches.push_back(change);
    } else if (change.Phase == TouchPhase::Began) {
        // Qt can deliver a press twice.
        return !touch->IsOver();
    } else if (touch->Phase == TouchPhase::Began) {
        return false;
    } else if (!touch->IsOver()) {
        *touch = {change.Id, change.Phase, change.Position, touch->Delta + change.Position - touch->Position};
    }
    state.Pointer = change.Position;
    return true;
}

bool Apply(const KeyChange& change) {
    const int key = change.Stroke.Key == Qt::Key_Back ? Qt::Key_Escape : change.Stroke.Key;
    if (change.IsDown && (state.AreKeysCaptured || (state.IsTyping && key != Qt::Key_Escape))) {
        LogExceptions([&] { Input::Typed.Raise(change.Stroke); });
        return true;
    }
    if (change.IsRepeat)
        return true;
    if (state.Pressed.contains(key) || state.Released.contains(key))
        return false;
    if (change.IsDown && state.Held.insert(key).second)
        state.Pressed.insert(key);
    else if (!change.IsDown && state.Held.erase(key))
        state.Released.insert(key);
    return true;
}

bool Apply(const WheelTurn& turn) {
    state.Pointer = turn.Position;
    state.Wheel += turn.Notches;
    return true;
}

bool Apply(FocusLoss) {
    if (Input::WasAnythingPressed())
        return false;
    for (Touch& touch : state.Touches)
        if (!touch.IsOver())
            touch.Phase = TouchPhase::Canceled;
    state.Released.merge(state.Held);
    state.Held.clear();
    return true;
}

void QueueTouch(int id, TouchPhase phase, QPointF windowPoint) {
    state.Queue.push_back(Touch{id, phase, Screen::FromWindow(windowPoint)});
}

void QueueMouse(const QMouseEvent& event) {
    if (event.type() == QEvent::MouseMove)
        QueueTouch(Input::MouseId, TouchPhase::Moved, event.position());
    else if (event.button() == Qt::LeftButton)
        QueueTouch(Input::MouseId, event.buttons() & Qt::LeftButton ? TouchPhase::Began : TouchPhase::Ended,
                   event.position());
}

void QueueFingers(const QTouchEvent& event) {
    for (const QEventPoint& point : event.points()) {
        if (point.state() == QEventPoint::Pressed)
            QueueTouch(point.id(), TouchPhase::Began, point.position());
        else if (point.state() == QEventPoint::Updated)
            QueueTouch(point.id(), TouchPhase::Moved, point.position());
        else if (point.state() == QEventPoint::Released)
            QueueTouch(point.id(), TouchPhase::Ended, point.position());
    }
}

} // namespace

std::span<const Touch> Input::Touches() {
    return state.Touches;
}

float Input::WheelDelta() {
    return state.Wheel;
}

Vec2 Input::PointerPosition() {
    return state.Pointer;
}

bool Input::IsHeld(Qt::Key key) {
    return state.Held.contains(key);
}

bool Input::WasPressed(Qt::Key key) {
    return state.Pressed.contains(key);
}

bool Input::WasReleased(Qt::Key key) {
    return state.Released.contains(key);
}

bool Input::WasAnythingPressed() {
    return !state.Pressed.empty() || std::ranges::count(state.Touches, TouchPhase::Began, &Touch::Phase) > 0;
}

bool Input::IsTyping() {
    return state.IsTyping;
}

void Input::SetTyping(bool isTyping) {
    if (std::exchange(state.IsTyping, isTyping) == isTyping)
        return;
    QGuiApplication::inputMethod()->update(Qt::ImQueryAll);
    QGuiApplication::inputMethod()->setVisible(isTyping);
}

void Input::SetKeysCaptured(bool areCaptured) {
    state.AreKeysCaptured = areCaptured;
}

bool Input::Take(const QEvent& event) {
    switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove: QueueMouse(static_cast<const QMouseEvent&>(event)); return true;
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd: QueueFingers(static_cast<const QTouchEvent&>(event)); return true;
    case QEvent::TouchCancel: ReleaseAll(); return true;
    case QEvent::Wheel: {
        const auto& wheel = static_cast<const QWheelEvent&>(event);
        const float notches = wheel.angleDelta().y() / float(QWheelEvent::DefaultDeltasPerStep);
        state.Queue.push_back(WheelTurn{Screen::FromWindow(wheel.position()), notches});
        return true;
    }
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        const auto& key = static_cast<const QKeyEvent&>(event);
        state.Queue.push_back(
            KeyChange{{key.key(), key.modifiers(), key.text()}, key.type() == QEvent::KeyPress, key.isAutoRepeat()});
        return true;
    }
    case QEvent::InputMethod:
        state.Queue.push_back(
            KeyChange{{.Text = static_cast<const QInputMethodEvent&>(event).commitString()}, true, true});
        return true;
    default: return false;
    }
}

void Input::ReleaseAll() {
    state.Queue.push_back(FocusLoss{});
}

void Input::BeginFrame() {
    std::erase_if(state.Touches, [](const Touch& touch) { return touch.IsOver(); });
    for (Touch& touch : state.Touches)
        touch = {touch.Id, TouchPhase::Stationary, touch.Position};
    state.Pressed.clear();
    state.Released.clear();
    state.Wheel = 0;

    while (!state.Queue.empty() && std::visit([](auto change) { return Apply(change); }, state.Queue.front()))
        state.Queue.pop_front();
    for (const int key : state.Released)
        LogExceptions([&] { Keyboard::KeyChanged.Raise(Qt::Key(key), false); });
    for (const int key : state.Pressed)
        LogExceptions([&] { Keyboard::KeyChanged.Raise(Qt::Key(key), true); });
}

void Input::Reset() {
    state = {};
}

} // namespace pw
