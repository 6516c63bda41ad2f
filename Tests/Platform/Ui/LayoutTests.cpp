/*
 * Checks where items end up, in screen units that count up from the bottom left of an area 1080
 * high. ExpectAt measures an item twice, by its own WorldRect and by where Quick places it, so
 * that the two cannot drift apart. After a change that a layout must answer, tests call Step or
 * Layout::Flush before they measure.
 */
#include "Platform/Ui/Label.h"
#include "Platform/Ui/Layout.h"
#include "Platform/Ui/Screen.h"
#include "Tests/ScreenSupport/ScreenTest.h"

namespace pw {
namespace {

class Placement : public ScreenTest {
protected:
    /// Checks the game's idea of where the item is, and that Quick draws it there.
    void ExpectAt(std::string_view name, Rect expected) {
        const RectItem& item = Find(name);
        const QRectF window = item.mapRectToScene(item.boundingRect());
        // Quick's y axis points down, so the bottom left corner there is the minimum here.
        const Rect drawn{Screen::FromWindow(window.bottomLeft()), Screen::FromWindow(window.topRight())};
        for (const Rect& actual : {item.WorldRect(), drawn}) {
            EXPECT_LT(Distance(actual.Min, expected.Min) + Distance(actual.Max, expected.Max), 0.1f)
                << fmt::format("{0} is at {1} to {2}", name, actual.Min, actual.Max);
        }
    }
};

TEST_F(Placement, AnchorsPivotsAndMarginsAreYUp) {
    // Margins go left, top, right, bottom: 1920 - 30 = 1890 and 1080 - 20 = 1060. Without a pivot
    // of its own an item turns and scales about its anchor's point, so the top one grows down from
    // (960, 1080). On a stretched axis the size is added to the parent's: 1920 - 20 = 1900.
    const std::pair<const char*, Rect> cases[] = {
        {"", {{0, 0}, {1920, 1080}}},
        {"margins: [10, 20, 30, 40]", {{10, 40}, {1890, 1060}}},
        {"size: '200,100'; position: '10,20'", {{870, 510}, {1070, 610}}},
        {"size: '200,100'; anchor: Anchor.TopRight; margins: 30", {{1690, 950}, {1890, 1050}}},
        {"pivot: '1,0'; anchor: Anchor.Left; size: '200,100'", {{-200, 540}, {0, 640}}},
        {"anchor: Anchor.BottomEdge; size: '-20,100'", {{10, 0}, {1910, 100}}},
        {"anchor: Anchor.BottomLeft; size: '200,100'; rotation: 90", {{-100, 0}, {0, 200}}},
        {"anchor: Anchor.Top; size: '200,100'; scale: '2,3'", {{760, 780}, {1160, 1080}}},
        {"anchor: Anchor.BottomLeft; LayoutElement { minSize: '70,30' }", {{0, 0}, {70, 30}}},
    };
    for (const auto& [properties, expected] : cases) {
        SCOPED_TRACE(properties);
        SceneObject& root = Show(fmt::format("RectItem {{ RectItem {{ objectName: 'a'; {0} }} }}", properties));
        ExpectAt("a", expected);
        // The next case looks up an item of the same name.
        root.DestroyImmediate();
    }
}

TEST_F(Placement, TheScreenIsAlways1080HighAndItemsFollowItsWidth) {
    Show("WorldObject { RectItem { RectItem { objectName: 'a'; anchor: Anchor.Right; size: '100,100' } } }");
    Screen::Resize({800, 600});
    Step();
    ExpectAt("a", {{1340, 490}, {1440, 590}});

    // Places the pivot, here the middle of the right edge, so the item reaches from 0 to 100 on
    // both axes.
    Find("a").SetPosition({100, 50});
    ExpectAt("a", {{0, 0}, {100, 100}});
}

TEST_F(Placement, ACanvasWithItsOwnOrderKeepsItsPlaceAndItsParentsFade) {
    Show(R"(RectItem { objectName: 'parent'; size: '400,400'; scale: '2,2'; rotation: 90
        Canvas {} CanvasGroup { alpha: 0.5 }
        RectItem { objectName: 'a'; anchor: Anchor.TopRight; size: '100,50'; Canvas { sortingOrder: 5 } } })");
    // The parent covers 560 to 1360 by 140 to 940, and the quarter turn brings its top right
    // corner to the top left. The item there is scaled to 200 by 100 and turned to 100 by 200.
    ExpectAt("a", {{560, 740}, {660, 940}});
    EXPECT_EQ(Find("a").parentItem()->opacity(), 0.5);

    Find("parent").SetAnchoredPosition({40, 0});
    Step();
    ExpectAt("a", {{600, 740}, {700, 940}});
    Find("parent").SetActive(false);
    EXPECT_FALSE(Find("a").isVisible());
}

TEST_F(Placement, NestedLayoutsFitTheirContentAndFollowChanges) {
    Show(R"(RectItem { objectName: 'column'; anchor: Anchor.BottomLeft; size: '500,0'
        ColumnLayout { padding: 10; spacing: 20; stretch: true }
        RectItem { objectName: 'back'; LayoutElement { ignoreLayout: true } }
        RectItem { RowLayout { spacing: 10; align: Anchor.Bottom }
            RectItem { objectName: 'a'; size: '100,60' }
            RectItem { objectName: 'b'; size: '0,40'; LayoutElement { flexible: 1 } } }
        RectItem { GridLayout { cellSize: '200,50'; spacing: 10; align: Anchor.TopLeft }
            RectItem {} RectItem { objectName: 'second' } RectItem { objectName: 'third' } } })");
    // The item that ignores the layout fills the column and so shows its size: 10 + 60 + 20 + 110
    // + 10 = 210. Two cells fit the inner width of 480, so the third starts a second row.
    ExpectAt("back", {{0, 0}, {500, 210}});
    ExpectAt("b", {{120, 140}, {490, 180}});
    ExpectAt("third", {{10, 10}, {210, 60}});

    Find("second").SetActive(false);
    Find("b").SetSiblingIndex(0);
    Find("a").SetAnchoredPosition({0, 7});
    Step();
    // With one grid row less the height falls by 60. The row now puts 'a' last, and its offset of
    // 7 is added to the place it is given: 80 + 7 = 87.
    ExpectAt("back", {{0, 0}, {500, 150}});
    ExpectAt("third", {{220, 10}, {420, 60}});
    ExpectAt("a", {{390, 87}, {490, 147}});

    Find("third").Destroy();
    Find("a").AddComponent<LayoutElement>().SetPreferredSize({-1, 100});
    Step();
    // The row grows from 60 to 100, and the unnamed cell still keeps the grid 50 high.
    ExpectAt("back", {{0, 0}, {500, 190}});
}

TEST_F(Placement, TextGrowsItsColumnAndGivesWayInAFullRow) {
    Show(R"(RectItem {
        RectItem { objectName: 'column'; size: '300,0'; ColumnLayout {} Label { objectName: 'body'; wrap: true; text: 'a' } }
        RectItem { size: '300,80'; RowLayout {} RectItem { size: '100,80' }
            Label { objectName: 'caption'; text: 'far more words than there is room for' } } })");
    const float oneLine = Find("column").Height();
    Find<Label>("body").SetText("far more words than there is room for");
    Layout::Flush();
    EXPECT_GE(Find("column").Height(), 2 * oneLine);
    // The fixed item takes 100 of the 300, which leaves 200 for the caption however long its text.
    EXPECT_NEAR(Find("caption").Width(), 200, 0.1);
}

} // namespace
} // namespace pw
