#include "Platform/Assets/Qml.h"
#include "Platform/Scene/TemplatePreparer.h"
#include "Platform/Ui/Screen.h"
#include "Platform/Ui/SpriteCache.h"
#include "Tests/ScreenSupport/ScreenTest.h"

namespace pw {
namespace {

using Preparing = ScreenTest;

TEST_F(Preparing, APageThatOpensFindsThePicturesOfItsImagesDrawnAhead) {
    Show(R"(RectItem {
        RectItem { objectName: 'page'; active: false
            Image { size: '300,300'; sprite: 'Art/UI/Rays.svg' }
            Image { anchor: Anchor.Left; size: '90,120'; sprite: 'Art/UI/Ghost.svg'; mode: Image.Stretch }
            RectItem { objectName: 'list' } } })");
    Step();

    Find("page").SetActive(true);
    // Filled as it opens, as a menu fills its lists.
    Show("Image { objectName: 'tile'; size: '200,200'; sprite: 'Art/UI/Burst.svg' }").SetParent(&Find("list"));
    Step();
    const int before = SpriteCache::DrawnUnprepared();
    ASSERT_FALSE(Screen::Grab().isNull());
    EXPECT_EQ(SpriteCache::DrawnUnprepared(), before);

    // A size that it has not been drawn at is drawn ahead too, by the end of the frame that set it.
    Find("tile").SetSizeDelta({400, 400});
    Step();
    Screen::Grab();
    EXPECT_EQ(SpriteCache::DrawnUnprepared(), before);
}

TEST_F(Preparing, TemplatesAreParsedAheadOfUseOneInEachFrame) {
    const std::string first = "Templates/Ahead/First.qml", second = "Templates/Ahead/Second.qml";
    for (const std::string& key : {first, second})
        WriteAsset(key, "import Pellowick\nWorldObject { RectItem { size: '10,10' } }");
    Show("WorldObject { TemplatePreparer { templates: ['Ahead/First', 'Ahead/Second'] } }");
    EXPECT_TRUE(Qml::IsCompiled(first));
    EXPECT_FALSE(Qml::IsCompiled(second));

    Step();
    EXPECT_TRUE(Qml::IsCompiled(second));
}

} // namespace
} // namespace pw
