/*
 * Tries basic widgets and the driver's own commands in the WidgetGallery scene, without a server:
 * a popup over its dimmer, the change of pages, touches, typing, and two running copies of the
 * game.
 */
#include "Tests/Journeys/Support/DrivenGame.h"

#include <QImage>
#include <gmock/gmock.h>

namespace pw {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Takes a fresh screenshot each time, over the previous file. The pixel lies near the top left
// corner, where the dimmer darkens the page; the test compares the colours by their HSV value.
QColor ColourOfACorner(DrivenGame& game) {
    const std::string file = game.DataFolder() / "screen.png";
    game.Do("screenshot " + file);
    return QImage(file.c_str()).pixelColor(20, 20);
}

TEST(GalleryJourney, APopupOpensOverTheDimmerAndTheNextPageComesBehindTheWipe) {
    DrivenGame game({"--scene", "WidgetGallery"});
    game.Do("tap Switch");
    EXPECT_EQ(game.Do("get Switch isOn"), "false");
    const QColor page = ColourOfACorner(game);

    game.Do("tap OpenPopup\n wait 1");
    EXPECT_THAT(game.Do("text Popup"), HasSubstr("3 flaps"));
    EXPECT_LT(ColourOfACorner(game).value(), page.value());
    EXPECT_THAT([&] { game.Do("tap NextPage"); }, ThrowsMessage<std::runtime_error>(HasSubstr("NextPage: disabled")));

    // A tenth of a second after the tap the old page must still be there. It may go once the wipe
    // has brought the next one.
    game.Do("key Escape\n wait-gone Popup\n tap NextPage\n wait 0.1");
    EXPECT_TRUE(game.Shows("GalleryControls"));
    game.Do("wait-for GalleryPictures");
    EXPECT_FALSE(game.Shows("GalleryControls"));
}

TEST(GalleryJourney, TwoFingersAndTheKeyboardReachTheirControls) {
    DrivenGame game({"--scene", "WidgetGallery"});
    // The press keeps its finger down while a second one drags the slider, so Switch must still be
    // pressed afterwards.
    game.Do(R"(press Switch
               drag Music 400 0)");
    EXPECT_EQ(game.Do("get Music value"), "1");
    EXPECT_EQ(game.Do("get Switch pressed"), "true");

    game.Do(R"(release Switch
               tap Name
               type Señor Robins
               key Backspace)");
    EXPECT_EQ(game.Do("text Name"), "Señor Robin");
}

TEST(GalleryJourney, TwoCopiesRunSideBySideAndEachRemembersItsOwnLaunches) {
    DrivenGame first({"--scene", "WidgetGallery", "--real-clock"}), second({"--scene", "WidgetGallery"});
    // Send does not wait for the commands to end, so the second copy starts, dies and restarts
    // while the first is busy. Collect picks up the first one's answer later.
    first.Send("timeout 150\n tap OpenPopup\n wait-for Close");
    second.Do("wait-log Launch Count = 1");
    second.Kill();
    second.Restart();
    second.Do("wait-log Launch Count = 2");

    first.Collect();
    EXPECT_THAT(first.Do("wait-log Launch Count"), HasSubstr("= 1"));
}

} // namespace
} // namespace pw
