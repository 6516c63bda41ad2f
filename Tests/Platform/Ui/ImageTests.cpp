#include "Platform/Ui/Screen.h"
#include "Tests/Platform/Render/PictureTest.h"
#include "Tests/ScreenSupport/ScreenTest.h"

#include <QImage>

namespace pw {
namespace {

/// On a real window, with the real shaders, and units that are not whole pixels, so that the picture's texels do not
/// fall on the window's pixels.
class TiledImage : private RealWindowRequest, public ScreenTest {
protected:
    void SetUp() override {
        if (!qEnvironmentVariableIsSet("DISPLAY"))
            GTEST_SKIP() << "There is no display.";
        Screen::Resize({1280, 720});
        Screen::Show("Tiled image");
        // A tile clear in its upper half and solid in its lower, like a band that fades in towards the bottom.
        WriteAsset("Art/Band.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="60" height="60">
            <rect y="30" width="60" height="30" fill="#fff"/></svg>)");
        Show(R"(RectItem {
            Box { size: "1920,1080"; color: "#000" }
            Image { objectName: "Across"; position: "-400.3,200.4"; size: "480,60"; sprite: "Art/Band.svg";
                    mode: Image.Tiled; color: "#f00" }
            Image { objectName: "Down"; position: "400.3,-100.4"; size: "60,240"; sprite: "Art/Band.svg";
                    mode: Image.Tiled; color: "#f00" }
        })");
        Step();
        _picture = Screen::Grab();
    }

    /// How red the window is at `height` units below the top of the image named `name`, half way across.
    int RedBelowTop(std::string_view name, float height) {
        const Rect area = Find(name).WorldRect();
        const QPoint pixel = Screen::ToWindow({area.Center().X, area.Max.Y - height}).toPoint();
        return qRed(_picture.pixel(pixel));
    }

    /// The reddest of the window's rows that the image's top edge touches.
    int RedAlongTop(std::string_view name) {
        int most = 0;
        for (const float height : {-1.0f, -0.5f, 0.0f, 0.5f, 1.0f, 2.0f, 3.0f})
            most = std::max(most, RedBelowTop(name, height));
        return most;
    }

    QImage _picture;
};

TEST_F(TiledImage, RepeatsOnlyAlongTheAxesThatItsTilesDoNotSpan) {
    // One tile high: its clear top row stays clear, with no line of the solid row below it bled in.
    EXPECT_LT(RedAlongTop("Across"), 8);
    EXPECT_GT(RedBelowTop("Across", 45), 247);
    // Four tiles high: the second tile's clear and solid halves show as the first's.
    EXPECT_LT(RedBelowTop("Down", 75), 8);
    EXPECT_GT(RedBelowTop("Down", 105), 247);
    EXPECT_LT(RedBelowTop("Down", 195), 8);
}

} // namespace
} // namespace pw
