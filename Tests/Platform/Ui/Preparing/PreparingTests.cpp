#include "Platform/Assets/Qml.h"
#include "Platform/Scene/TemplatePreparer.h"
#include "Platform/Ui/Screen.h"
#include "Platform/Ui/SpriteCache.h"
#include "Tests/ScreenSupport/ScreenTest.h"

#include <gmock/gmock.h>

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

/// A scene whose type names a template, which names another; and a template that only a program with a type that this
/// one lacks could create, named once in an `Include` and once in a choice.
class PreparingScenes : public Preparing {
protected:
    PreparingScenes() {
        WriteAsset("Templates/Ahead/Deeper.qml", "WorldObject {}");
        WriteAsset("Templates/Ahead/Look.qml", "WorldObject { property string more: 'Ahead/Deeper' }");
        WriteAsset("Templates/Ahead/Lacking.qml", "WorldObject { NoSuchThing {} }");
        WriteAsset("Templates/Ahead/Parts/Part.qml", R"(WorldObject {
            property string look: "Ahead/Look"   // "Ahead/Lacking" is not used here
        })");
        WriteAsset("Scenes/Ahead.qml", R"(import "../Templates/Ahead/Parts"
            Scene {
                Part {}
                WorldObject { Include { source: "Ahead/Lacking"; needs: "NoSuchThing" } }
                property string chosen: Program.has("NoSuchThing") ? "Ahead/Lacking" : "Ahead/Deeper"
            })");
    }

    static constexpr std::array Used{"Templates/Ahead/Deeper.qml", "Templates/Ahead/Look.qml",
                                     "Templates/Ahead/Parts/Part.qml", "Scenes/Ahead.qml"};
};

TEST_F(PreparingScenes, WhatASceneUsesIsFoundThroughItsTypesAndTemplatesEachAfterWhatItUses) {
    EXPECT_THAT(TemplatePreparer::FilesUsedBy({"Ahead"}), testing::ElementsAreArray(Used));
}

TEST_F(PreparingScenes, WhatASceneUsesIsParsedAheadOneInEachFrame) {
    const auto compiled = [] {
        return std::ranges::count_if(Used, [](const char* key) { return Qml::IsCompiled(key); });
    };
    Show("WorldObject { TemplatePreparer { scenes: ['Ahead'] } }");
    for (std::ptrdiff_t before = compiled(); before < std::ssize(Used); before = compiled()) {
        Step();
        ASSERT_LE(compiled(), before + 1);
    }
    EXPECT_FALSE(Qml::IsCompiled("Templates/Ahead/Lacking.qml"));
}

} // namespace
} // namespace pw
