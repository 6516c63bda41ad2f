#pragma once

#include "Platform/Core/Math.h"

#include <QtTest/qtesttouch.h>

#include <map>
#include <memory>
#include <string>

namespace pw::drive {

/// Sends the window the events of a touch screen, a wheel and a keyboard. Points are in screen units.
class Hands {
public:
    Hands();

    /// A finger goes by whatever name it is pressed under. Each of these throws if it is in the wrong state.
    void Press(const std::string& finger, Vec2 point);
    void Move(const std::string& finger, Vec2 point);
    void Release(const std::string& finger);
    Vec2 PositionOf(const std::string& finger) const;

    void TurnWheel(Vec2 point, float notches);
    /// A key by its name, such as "Escape", "Left" or "Ctrl+V".
    void SetKey(const std::string& name, bool isDown);
    void Type(const std::string& text);

private:
    struct Finger {
        int Id;
        Vec2 Position;
    };

    const Finger& Find(const std::string& finger) const;
    /// An event that left the other fingers out would lift them.
    QTest::QTouchEventSequence& WithOthersResting(int id);

    /// Qt registers the device for as long as it exists, and leaves deleting it to its maker.
    std::unique_ptr<QPointingDevice> _device;
    QTest::QTouchEventSequence _touches;
    std::map<std::string, Finger> _fingers;
    int _nextId = 0;
};

} // namespace pw::drive
