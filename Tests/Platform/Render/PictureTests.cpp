/*
 * Draws small worlds with the real shaders and compares the colours at chosen screen points.
 * ShowWorld builds a world from a template around a camera, World turns an offset from that camera
 * into a screen point, and Shoot steps a frame and keeps the picture that Shows reads. A change is
 * therefore seen only after another Shoot. The PreparedWorld tests go further: they hold the world
 * back, feed its pictures in with ShowMore, and check when it appears.
 */
#include "Platform/Render/Cameras/Camera.h"
#include "Platform/Render/MeshRenderer.h"
#include "Platform/Render/WorldView.h"
#include "Platform/Scene/CanvasGroup.h"
#include "Platform/Scene/Scenes.h"
#include "Platform/Scene/Template.h"
#include "Platform/Scene/WorldObject.h"
#include "Platform/Ui/SpriteCache.h"
#include "Tests/Platform/Render/PictureTest.h"

#include <malloc.h>

namespace pw {
namespace {

constexpr Color Red{1, 0, 0}, Green{0, 1, 0}, Blue{0, 0, 1};

class Picture : public PictureTest {
protected:
    /// Adds objects to a black world, whose camera is at (100, 50) and 20 units high.
    SceneObject& ShowWorld(const std::string& qml) {
        // A blue square whose top left quarter is red: a picture that is flipped or turned shows
        // the wrong colour in some corner.
        WriteAsset("Corner.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64">
            <rect width="64" height="64" fill="#00f"/><rect width="32" height="32" fill="#f00"/></svg>)");
        // At 20 units high, the window of 640 by 360 shows about 35.6 units across, at 18 pixels a
        // unit. The black sprite of 99 units covers all of that from behind, so a point that
        // nothing else covers reads as black.
        WriteAsset("Templates/World.qml", R"(WorldObject {
            position: Qt.point(100, 50)
            Camera { orthographicSize: 10 }
            SpriteRenderer { size: Qt.point(99, 99); color: "black"; sortingLayer: Renderer.Sky }
            )" + qml + "}");
        return Instantiate("World");
    }

    // Holds only while the world stands at (100, 50), and needs the camera that ShowWorld makes.
    static Vec2 World(float x, float y) { return Camera::Main()->WorldToScreenPoint({100 + x, 50 + y}); }
};

TEST_F(Picture, SpritesAreUprightAndSortedByLayerThenOrder) {
    ShowWorld(R"(
        SpriteRenderer { size: Qt.point(2, 2); color: "#0f0"; sortingLayer: Renderer.Foreground; sortingOrder: -5 }
        SpriteRenderer { texture: "Corner.svg"; size: Qt.point(8, 8); sortingOrder: 1 }
        SpriteRenderer { size: Qt.point(12, 6) }
        WorldObject {
            position: Qt.point(3, -3)
            SpriteRenderer { color: "#0f0"; additive: true; sortingOrder: 2 }
        })");
    Shoot();
    EXPECT_TRUE(Shows(World(-2, 2), Red));
    EXPECT_TRUE(Shows(World(-2, -2), Blue));
    EXPECT_TRUE(Shows(World(2, 2), Blue));
    // The layer goes before the order: the green sprite has order -5 and still covers the picture
    // of order 1.
    EXPECT_TRUE(Shows(World(0, 0), Green));
    // x 5 is inside the white sprite, which reaches to 6, but outside the picture, which reaches
    // to 4.
    EXPECT_TRUE(Shows(World(5, 0), Color::White()));
    // Green added to the picture's blue gives cyan; plain blending would show green alone.
    EXPECT_TRUE(Shows(World(3, -3), {0, 1, 1}));
}

TEST_F(Picture, RenderersThatShareAShaderKeepTheirOwnProperties) {
    SceneObject& world = ShowWorld(R"(
        SpriteRenderer { texture: "Corner.svg"; shader: "Render/Greyscale"; pivot: Qt.point(1, 0.5) }
        SpriteRenderer { texture: "Corner.svg"; shader: "Render/Greyscale"; pivot: Qt.point(0, 0.5) })");
    // The last renderer is the one with pivot x 0, which lies right of the centre. Its neighbour
    // on the left has the same shader and picture and must stay red.
    Material& look = world.GetComponents<Renderer>().back()->Look;
    look.SetFloat("_Greyscale", 1);
    EXPECT_THROW(look.SetFloat("_Grayscale", 1), Exception);
    Shoot();
    EXPECT_TRUE(Shows(World(-1.5f, 0.5f), Red));
    // Pure red turns into a grey of about 0.3, which is the share of red in brightness.
    EXPECT_TRUE(Shows(World(0.5f, 0.5f), {0.3f, 0.3f, 0.3f}));
}

TEST_F(Picture, ARenderTextureHoldsItsDrawingUprightAndFadesAsOne) {
    auto& quad = ShowWorld("").AddComponent<MeshRenderer>();
    const auto texture = std::make_shared<RenderTexture>();
    Mesh parts;
    parts.AddRect({{10, 10}, {12, 12}}, Mesh::WholeTexture, Blue);
    // Red lies over the blue in the top left quarter. If the parts faded one by one, blue would
    // shine through there and give (0.5, 0, 0.25) instead of (0.5, 0, 0).
    parts.AddRect({{10, 11}, {11, 12}}, Mesh::WholeTexture, Red);
    texture->Begin({{10, 10}, {12, 12}}, 32, 32).Add(Material(), parts);
    quad.Look.SetMainTexture(texture);
    quad.Geometry.AddRect({{-4, -4}, {4, 4}});
    quad.Tint.A = 0.5f;
    Shoot();
    EXPECT_TRUE(Shows(World(-2, 2), {0.5f, 0, 0}));
    EXPECT_TRUE(Shows(World(-2, -2), {0, 0, 0.5f}));
}

// Qt's renderer keeps a record of its own for a drawing of many batches that moves, and frees it only if the drawing
// goes before the renderer: the leak checker of the sanitizer build sees to that.
TEST_F(Picture, ARenderTextureRedrawnInManyBatchesShowsTheLastDrawingAndLeavesNothingBehind) {
    auto& quad = ShowWorld("").AddComponent<MeshRenderer>();
    const auto texture = std::make_shared<RenderTexture>();
    quad.Look.SetMainTexture(texture);
    quad.Geometry.AddRect({{-4, -4}, {4, 4}});
    Material blended, added;
    added.IsAdditive = true;
    for (const Color colour : {Red, Green, Blue}) {
        DrawList& list = texture->Begin({{0, 0}, {100, 1}}, 100, 1);
        for (int strip = 0; strip < 100; ++strip) {
            Mesh rect;
            rect.AddRect({{float(strip), 0}, {strip + 1.f, 1}}, Mesh::WholeTexture, colour);
            // Neighbouring strips differ in their blending, so they cannot share a batch, and 100
            // strips make 100 batches.
            list.Add(strip % 2 ? added : blended, rect);
        }
        Shoot();
    }
    // The two points fall on strips 12 and 87, since (-3 + 4) / 8 of 100 is 12.5 and (3 + 4) / 8
    // is 87.5. One is blended and the other additive, where anything left of the red and green
    // drawings would turn the blue towards white.
    EXPECT_TRUE(Shows(World(-3, 0), Blue));
    EXPECT_TRUE(Shows(World(3, 0), Blue));
}

TEST_F(Picture, AScreenItemShowsItsOwnRenderersAndTheBlurSparesThem) {
    ShowWorld(R"(
        SpriteRenderer { size: Qt.point(8, 8); pivot: Qt.point(0, 0) }
        RenderItem {
            anchor: Anchor.BottomLeft
            position: Qt.point(100, 100)
            size: Qt.point(10, 10)
            zoom: 50
            WorldObject { position: Qt.point(2, 2); SpriteRenderer { texture: "Corner.svg" } }
        })")
        .SetLocalPosition({});
    // The world has been moved to the origin, so the helper World does not fit here. The white
    // sprite has its lower left corner at (0, 0), and the second point lies 0.15 units, or nearly
    // 3 pixels, left of its edge.
    const Vec2 inside = Camera::Main()->WorldToScreenPoint({4, 4});
    const Vec2 justOutside = Camera::Main()->WorldToScreenPoint({-0.15f, 4});
    // The radius of 0 comes last, which also leaves the blur switched off.
    for (const float radius : {1.f, 0.f}) {
        WorldView::SetBlurRadius(radius);
        Shoot();
        // The bird's centre is at 100 + 2 * 50 = 200 on both axes, and the points are 40 left of
        // it, above and below. They lie far outside the item's own size of 10, so its drawing is
        // not cut off there.
        EXPECT_TRUE(Shows({160, 240}, Red));
        EXPECT_TRUE(Shows({160, 160}, Blue));
        EXPECT_TRUE(Shows(inside, Color::White()));
        EXPECT_EQ(At(justOutside).R > 0.1f, radius > 0);
    }
}

/// Counts the frames for which it is asked for its triangles.
class CountingRenderer : public Renderer {
public:
    int Draws = 0;

private:
    void Draw(DrawList&) override { ++Draws; }
};

TEST_F(Picture, AScreenItemThatHasFadedOutAsksNothingOfItsRenderers) {
    SceneObject& page = ShowWorld(R"(
        RectItem {
            objectName: "Page"
            CanvasGroup {}
            RenderItem { size: Qt.point(100, 100); WorldObject { objectName: "Bird" } }
        })");
    auto& group = page.FindDescendant("Page")->Require<CanvasGroup>();
    auto& bird = page.FindDescendant("Bird")->AddComponent<CountingRenderer>();
    const auto drawsOver = [&](int frames) {
        const int before = bird.Draws;
        for (int frame = 0; frame < frames; ++frame)
            Shoot();
        return bird.Draws - before;
    };
    // A frame may ask more than once, so these are lower limits. While the group is at alpha 0,
    // the count has to be exactly 0.
    EXPECT_GE(drawsOver(3), 3);
    group.SetAlpha(0);
    EXPECT_EQ(drawsOver(3), 0);
    group.SetAlpha(0.5f);
    EXPECT_GE(drawsOver(3), 3);
}

TEST_F(Picture, TheNewPicturesOfAFirstDrawingAreDrawnAheadSideBySideAndLookTheSame) {
    WriteAsset("Left.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64">
        <rect width="32" height="64" fill="#0f0"/></svg>)");
    // The count goes on from one test to the next, so only its growth tells anything.
    const int before = SpriteCache::DrawnUnprepared();
    ShowWorld(R"(
        WorldObject {
            position: Qt.point(-5, 0)
            SpriteRenderer { texture: "Corner.svg"; size: Qt.point(8, 8) }
        }
        WorldObject {
            position: Qt.point(5, 0)
            SpriteRenderer { texture: "Left.svg"; size: Qt.point(8, 8) }
        })");
    Shoot();
    EXPECT_EQ(SpriteCache::DrawnUnprepared(), before);
    EXPECT_TRUE(Shows(World(-7, 2), Red));
    EXPECT_TRUE(Shows(World(-3, -2), Blue));
    EXPECT_TRUE(Shows(World(3, 0), Green));
    // The right half of Left.svg is empty, and the black backdrop shows through.
    EXPECT_TRUE(Shows(World(7, 0), Color::Black()));
}

TEST_F(Picture, APictureDrawnAtOneSizeIsShownWithoutACopyOfItsPixelsBesideItsTexture) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "The address sanitiser counts the heap in its own way.";
#endif
    const auto heapBytes = [] {
        // Large blocks that glibc maps on their own are counted in hblkhd and not in uordblks, so
        // a picture of 4 MB could be missed without the sum.
        const struct mallinfo2 heap = mallinfo2();
        return double(heap.uordblks + heap.hblkhd);
    };
    auto& quad = ShowWorld("").AddComponent<MeshRenderer>();
    quad.Geometry.AddRect({{-4, -4}, {4, 4}});
    // A first frame without the picture keeps what any drawing allocates out of the difference.
    Shoot();
    const double before = heapBytes();
    quad.Look.SetMainTexture(Texture::Rasterize("Corner.svg", 1024, 1024));
    Shoot();
    Shoot();
    // The texture's four bytes a pixel are 4 MB, and a copy beside it 4 MB more.
    EXPECT_LT(heapBytes() - before, 6 << 20);
    EXPECT_TRUE(Shows(World(-2, 2), Red));
    EXPECT_TRUE(Shows(World(-2, -2), Blue));
    EXPECT_TRUE(Shows(World(2, 2), Blue));
}

/// A world held behind a cover, as a scene that a transition loads, with three quads of a million new pixels each: at
/// x -6, 0 and 6, all of them blue at their centre and red in their top left quarter.
class PreparedWorld : public Picture {
protected:
    // A skip in the base's SetUp returns from that function alone, so it has to be asked for here
    // before a world is built without a window.
    void SetUp() override {
        Picture::SetUp();
        if (IsSkipped())
            return;
        _world = &ShowWorld("");
        for (const float x : {-6.f, 0.f, 6.f}) {
            auto& quad = _world->AddComponent<MeshRenderer>();
            quad.Geometry.AddRect({{x - 2, -2}, {x + 2, 2}});
            quad.Look.SetMainTexture(Texture::Rasterize("Corner.svg", 1024, 1024));
            _quads.push_back(&quad);
            // The points are one unit right of and below the quad's centre, which is blue, and one
            // unit left of and above it, which is red.
            _blueAndRed.emplace_back(World(x + 1, -1), World(x - 1, 1));
        }
        _leftOfFirst = World(-7, 0);
        // No frame is drawn before this, so all three pictures are still new when the world is
        // held.
        ASSERT_TRUE(Display().HoldWorld());
    }

    static SceneDisplay& Display() { return *Scenes::Display(); }

    /// Whether each quad shows whole, as "+" or "-".
    std::string Shown() const {
        std::string shown;
        for (const auto& [blue, red] : _blueAndRed)
            shown += Shows(blue, Blue) && Shows(red, Red) ? '+' : '-';
        return shown;
    }

    SceneObject* _world = nullptr;
    std::vector<MeshRenderer*> _quads;
    /// On the screen, as the world's camera goes with it.
    std::vector<std::pair<Vec2, Vec2>> _blueAndRed;
    Vec2 _leftOfFirst;
};

TEST_F(PreparedWorld, TakesInItsNewPicturesOverSeveralFramesUnderTheCoverAndIsThenShownWhole) {
    int calls = 0;
    // ShowMore says whether there is more to wait for. Until it returns false the world must stay
    // hidden, and the limit of 8 ends the test if that never happens.
    while (Display().ShowMore()) {
        Shoot();
        EXPECT_EQ(Shown(), "---") << "at call " << calls;
        ASSERT_LT(++calls, 8);
    }
    // No frame takes in more than a million new pixels, but each takes something.
    EXPECT_GE(calls, 3);
    Shoot();
    EXPECT_EQ(Shown(), "+++");
}

TEST_F(PreparedWorld, APictureDroppedOrAWorldDestroyedWhileItIsPreparedLeavesNothingBehind) {
    Display().ShowMore();
    Shoot();
    Display().ShowMore();
    Shoot();
    // The first quad's picture, taken in already, gives way to a new one, which is taken in in its turn.
    WriteAsset("Left.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64">
        <rect width="32" height="64" fill="#0f0"/></svg>)");
    _quads[0]->Look.SetMainTexture(Texture::Rasterize("Left.svg", 1024, 1024));
    int calls = 0;
    while (Display().ShowMore()) {
        Shoot();
        ASSERT_LT(++calls, 8);
    }
    Shoot();
    // The first quad counts as "-" because its new picture is green and empty where blue and red
    // are looked for. The green point below proves that it is shown.
    EXPECT_EQ(Shown(), "-++");
    EXPECT_TRUE(Shows(_leftOfFirst, Green));

    // Held and prepared again, then destroyed half-way, as when the game quits during the hand-over.
    Display().HoldWorld();
    Display().ShowMore();
    Shoot();
    // The world and its quads must not be touched from here on. Shown still works, as it reads
    // stored screen points.
    _world->DestroyImmediate();
    calls = 0;
    while (Display().ShowMore()) {
        Shoot();
        ASSERT_LT(++calls, 3);
    }
    Shoot();
    EXPECT_EQ(Shown(), "---");
}

} // namespace
} // namespace pw
