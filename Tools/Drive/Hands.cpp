/*
 * Turns finger, wheel and key actions into Qt input events for the game's window. Fingers go by
 * name and are remembered with an id and their last position from press to release. Every touch
 * action goes through one shared event sequence, which also reports the other held fingers as
 * resting.
 */
#include "Tools/Drive/Hands.h"

#include "Platform/Core/Exception.h"
#include "Platform/Ui/Screen.h"

#include <QGuiApplication>
#include <QKeySequence>
#include <QQuickWindow>

namespace pw::drive {
namespace {

QPoint ToPixel(Vec2 point) {
    return Screen::ToWindow(point).toPoint();
}

void SendKey(bool isDown, int key, Qt::KeyboardModifiers modifiers, const QString& text) {
    QKeyEvent event(isDown ? QEvent::KeyPress : QEvent::KeyRelease, key, modifiers, text);
    QGuiApplication::sendEvent(Screen::Window(), &event);
}

} // namespace

// The last argument turns off automatic commits, so touches are sent only by the explicit commit()
// calls below.
Hands::Hands()
    : _device(QTest::createTouchDevice()), _touches(QTest::touchEvent(Screen::Window(), _device.get(), false)) {}

void Hands::Press(const std::string& finger, Vec2 point) {
    const int id = _nextId++;
    if (!_fingers.try_emplace(finger, Finger{id, point}).second)
        throw Exception(finger + " is already pressed");
    WithOthersResting(id).press(id, ToPixel(point)).commit();
}

void Hands::Move(const std::string& finger, Vec2 point) {
    const int id = Find(finger).Id;
    // Find has already thrown if the name is unknown, so the index cannot add a finger here.
    _fingers[finger].Position = point;
    WithOthersResting(id).move(id, ToPixel(point)).commit();
}

void Hands::Release(const std::string& finger) {
    // A copy, because the entry is erased before its id and position are used.
    const Finger lifted = Find(finger);
    _fingers.erase(finger);
    WithOthersResting(lifted.Id).release(lifted.Id, ToPixel(lifted.Position)).commit();
}

Vec2 Hands::PositionOf(const std::string& finger) const {
    return Find(finger).Position;
}

void Hands::TurnWheel(Vec2 point, float notches) {
    const QPoint pixel = ToPixel(point);
    QWheelEvent event(pixel, Screen::Window()->mapToGlobal(pixel), {},
                      {0, RoundToInt(notches * float(QWheelEvent::DefaultDeltasPerStep))}, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QGuiApplication::sendEvent(Screen::Window(), &event);
}

void Hands::SetKey(const std::string& name, bool isDown) {
    const QKeySequence keys(QString::fromStdString(name), QKeySequence::PortableText);
    // "Ctrl+A" is one key with a modifier. An empty name or a sequence such as "A, B" is refused.
    if (keys.count() != 1 || keys[0].key() == Qt::Key_unknown)
        throw Exception("there is no key called " + name);
    SendKey(isDown, keys[0].key(), keys[0].keyboardModifiers(), {});
}

void Hands::Type(const std::string& text) {
    for (const char32_t letter : QString::fromStdString(text).toStdU32String()) {
        // Qt's key codes for letters are those of the capitals: "a" is sent as key 65 with the
        // text "a".
        for (const bool isDown : {true, false})
            SendKey(isDown, static_cast<int>(QChar::toUpper(letter)), Qt::NoModifier, QString::fromUcs4(&letter, 1));
    }
}

const Hands::Finger& Hands::Find(const std::string& finger) const {
    const auto found = _fingers.find(finger);
    if (found == _fingers.end())
        throw Exception(finger + " is not pressed");
    return found->second;
}

QTest::QTouchEventSequence& Hands::WithOthersResting(int id) {
    for (const auto& [name, finger] : _fingers) {
        // The acting finger is left out because the caller adds its own press or move. Press has
        // stored it by then, so it would otherwise be reported twice.
        if (finger.Id != id)
            _touches.stationary(finger.Id);
    }
    return _touches;
}

} // namespace pw::drive
