#pragma once

#include "Platform/Ui/RectItem.h"
#include "Tests/Support/EngineTest.h"

namespace pw {

/// An engine with a screen of 1920 by 1080 units, and fingers and keys that arrive as the window system's would.
/// Every input is followed by a frame.
class ScreenTest : public EngineTest {
protected:
    ScreenTest();

    /// Puts the object that `qml` describes into the active scene. It may use the widget templates.
    SceneObject& Show(const std::string& qml);

    /// The object of that name in any scene, or its component. Throws if there is none.
    template <class T = RectItem>
    T& Find(std::string_view name) {
        return FindObject(name).Require<T>();
    }
    Vec2 CenterOf(std::string_view name) { return Find(name).WorldRect().Center(); }

    void Press(Vec2 point, int finger = 0);
    void Move(Vec2 point, int finger = 0);
    void Release(Vec2 point, int finger = 0);
    void Tap(Vec2 point);
    /// Taps the middle of the object, and so whatever lies in front of it.
    void Tap(std::string_view name) { Tap(CenterOf(name)); }
    void Drag(Vec2 from, Vec2 to, int frames = 10);
    void PressKey(Qt::Key key);
    void Type(const QString& text);

private:
    SceneObject& FindObject(std::string_view name);

    int _shownCount = 0;
};

} // namespace pw
