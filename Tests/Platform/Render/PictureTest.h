#pragma once

#include "Platform/Core/Color.h"
#include "Platform/Ui/Screen.h"
#include "Tests/Support/EngineTest.h"

#include <QImage>

namespace pw {

/// Asks for a real window for as long as it exists. Without a display it does nothing.
struct RealWindowRequest {
    RealWindowRequest() {
        Screen::Configure();
        if (qEnvironmentVariableIsSet("DISPLAY"))
            qputenv("QT_QPA_PLATFORM", "xcb");
    }
    ~RealWindowRequest() { qunsetenv("QT_QPA_PLATFORM"); }
};

/// The largest difference in any colour channel of any pixel.
inline int LargestDifference(const QImage& a, const QImage& b) {
    if (a.size() != b.size())
        return 255;
    int most = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            most = std::max(
                {most, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
        }
    return most;
}

/// Draws with the real shaders on a small window. Skipped where there is no display; ./check provides one.
class PictureTest : private RealWindowRequest, public EngineTest {
protected:
    void SetUp() override {
        if (!qEnvironmentVariableIsSet("DISPLAY"))
            GTEST_SKIP() << "There is no display.";
        Screen::Resize({640, 360});
        Screen::Show("Pellowick test");
    }

    /// Steps a frame, and keeps its picture.
    void Shoot() {
        Step();
        _picture = Screen::Grab();
    }

    Color At(Vec2 screenPoint) const { return _picture.pixelColor(Screen::ToWindow(screenPoint).toPoint()); }

    testing::AssertionResult Shows(Vec2 screenPoint, Color expected, float tolerance = 0.03f) const {
        const Color seen = At(screenPoint);
        const Color off = seen - expected;
        if (std::max({std::abs(off.R), std::abs(off.G), std::abs(off.B)}) <= tolerance)
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << "it shows " << QColor(seen).name().toStdString();
    }

private:
    QImage _picture;
};

} // namespace pw
