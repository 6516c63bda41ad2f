/*
 * Feeds touches to the field's input listener, with a button on screen, and adds up the pans and
 * pinches it raises.
 */
#include "Platform/Render/Cameras/Camera.h"
#include "Platform/Scene/Template.h"
#include "Scripts/Gameplay/Presentation/Camera/SkimmoTouchInputListener.h"
#include "Tests/ScreenSupport/ScreenTest.h"

namespace pw {
namespace {

class FieldTouches : public ScreenTest {
protected:
    FieldTouches() {
        Show(R"(WorldObject {
            Camera { orthographicSize: 54 }
            RectItem { objectName: "Flap"; size: Qt.point(200, 200); raycastTarget: true; Button {} }
        })");
        Instantiate("World/TouchInput");
        Step();
        SkimmoTouchInputListener::DragEvent.Subscribe(this, [this](Vec2 delta) { Panned += delta; });
        SkimmoTouchInputListener::PinchEvent.Subscribe(this, [this](float delta) { Pinched += delta; });
    }

    Vec2 Panned;
    float Pinched = 0;
};

TEST_F(FieldTouches, OneFingerPansInWorldUnitsUnlessItBeganOnAButton) {
    Drag(CenterOf("Flap"), {1500, 540});
    EXPECT_EQ(Panned, Vec2());

    Press({300, 300});
    Move({330, 300});
    // The move that begins the drag is discarded. The next one covers 100 by -50 pixels, at 0.1
    // world units a pixel.
    Panned = {};
    Move({430, 250});
    EXPECT_LT(Distance(Panned, {10, -5}), 0.01f);
}

TEST_F(FieldTouches, ASecondFreeFingerTurnsThePanIntoAPinch) {
    Press({300, 300});
    Move({330, 300});
    Press(CenterOf("Flap"), 1);
    Move({200, 300});
    // A finger on the button is not free, so it starts no pinch.
    EXPECT_EQ(Pinched, 0);
    Release(CenterOf("Flap"), 1);

    Panned = {};
    Press({500, 300}, 1);
    Move({184, 300});
    // The fingers went from 300 to 316 pixels apart; spreading them gives a negative pinch.
    EXPECT_FLOAT_EQ(Pinched, -2);
    Release({500, 300}, 1);
    Step();
    Move({194, 300});
    // Panned was cleared before the pinch, so this also shows that pinching added no pan.
    EXPECT_LT(Distance(Panned, {1, 0}), 0.01f);
}

} // namespace
} // namespace pw
