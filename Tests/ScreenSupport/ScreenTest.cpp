/*
 * Drives a screen from a test: QML text becomes an object in the scene, which can be found by name
 * and then touched or typed at through QTest events sent to the screen's window. Points arrive in
 * screen units and are turned into window coordinates just before sending. The engine steps after
 * each event, so the next line of a test already sees its effect.
 */
#include "Tests/ScreenSupport/ScreenTest.h"

#include "Platform/Assets/Assets.h"
#include "Platform/Scene/Scenes.h"
#include "Platform/Scene/Template.h"
#include "Platform/Ui/Screen.h"

#include <QTest>

namespace pw {
namespace {

QTest::QTouchEventSequence Fingers() {
    // Made on first use and then shared by all tests in the process. The returned sequence sends
    // its events when it is destroyed, at the end of the caller's statement and so before the Step
    // that follows.
    static QPointingDevice* touchScreen = QTest::createTouchDevice();
    return QTest::touchEvent(Screen::Window(), touchScreen);
}

QPoint InWindow(Vec2 point) {
    return Screen::ToWindow(point).toPoint();
}

} // namespace

ScreenTest::ScreenTest() {
    Screen::Resize({1920, 1080});
    Screen::Window()->create();
}

SceneObject& ScreenTest::Show(const std::string& qml) {
    // The counter gives each call its own file, Shown1/Shown, then Shown2/Shown, so a second
    // object in one test doesn't overwrite the first one's template.
    const std::string name = fmt::format("Shown{0}/Shown", ++_shownCount);
    const std::string widgets = Assets::Path("Templates/Widgets/Panel.qml").parent_path();
    WriteAsset("Templates/" + name + ".qml", fmt::format("import \"file:{0}\"\n{1}", widgets, qml));
    SceneObject& object = Instantiate(name);
    Step();
    return object;
}

SceneObject& ScreenTest::FindObject(std::string_view name) {
    for (const Scene* scene : Scenes::Roots()) {
        if (SceneObject* object = scene->FindDescendant(name))
            return *object;
    }
    throw MissingReferenceException(fmt::format("There is no object '{0}'.", name));
}

void ScreenTest::Press(Vec2 point, int finger) {
    Fingers().press(finger, InWindow(point));
    Step();
}

void ScreenTest::Move(Vec2 point, int finger) {
    Fingers().move(finger, InWindow(point));
    Step();
}

void ScreenTest::Release(Vec2 point, int finger) {
    Fingers().release(finger, InWindow(point));
    Step();
}

void ScreenTest::Tap(Vec2 point) {
    Press(point);
    Release(point);
}

void ScreenTest::Drag(Vec2 from, Vec2 to, int frames) {
    Press(from);
    // With 10 frames the finger moves to a tenth of the way, two tenths and so on, and has reached
    // `to` before it is released.
    for (int frame = 1; frame <= frames; ++frame)
        Move(Lerp(from, to, float(frame) / frames));
    Release(to);
}

void ScreenTest::PressKey(Qt::Key key) {
    QTest::keyClick(Screen::Window(), key);
    Step(2);
}

void ScreenTest::Type(const QString& text) {
    // Goes by whole code points, so a character beyond 16 bits arrives as one key event and not as
    // two halves.
    for (const char32_t character : text.toUcs4()) {
        QTest::sendKeyEvent(QTest::Click, Screen::Window(), Qt::Key_unknown, QString::fromUcs4(&character, 1), {});
        Step(2);
    }
}

} // namespace pw
