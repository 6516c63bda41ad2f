#include "Platform/Assets/Assets.h"
#include "Platform/Render/Cameras/Camera.h"
#include "Platform/Render/WorldView.h"
#include "Platform/Scene/WorldObject.h"
#include "Scripts/Gameplay/Presentation/Nodes/LevelDresser.h"
#include "Scripts/Gameplay/Presentation/Scenery/SpriteParallaxEffect.h"
#include "Scripts/Gameplay/Presentation/Scenery/WorldTheme.h"
#include "Scripts/Gameplay/Simulation/Holes/HoleFile.h"
#include "Tests/Platform/Render/PictureTest.h"
#include "Tools/Headless/HeadlessHost.h"

namespace pw {
namespace {

class HolePicture : public PictureTest {
protected:
    void Load(std::shared_ptr<const HoleDefinition> hole) {
        _host.reset();
        _host.emplace(std::move(hole));
        SceneObject& level = *_host->Game().CurrentLevelObject();
        WorldObject::Create("Camera", &level).AddComponent<Camera>();
        LevelDresser::Dress(level);
    }

    void ShootAt(Vec2 position, float size) {
        Camera::Main()->Object().SetPosition(position);
        Camera::Main()->OrthographicSize = size;
        Shoot();
    }

    Color AtWorld(float x, float y) const { return At(Camera::Main()->WorldToScreenPoint({x, y})); }

private:
    std::optional<HeadlessHost> _host;
};

TEST_F(HolePicture, EachSurfaceIsDrawnWhereItActsAndNowhereElse) {
    Load(ParseHole("Flat", "ground 0,20 200,20\ntee 10\nsticky 30..40\nacid 50..60\nsand 70..80\ncup 180 green 5"));
    ShootAt({55, 20}, 18);
    const auto isPink = [](Color c) { return c.R > 0.9f && c.B > c.G; };
    const auto isLime = [](Color c) { return c.G > 0.85f && c.R > 0.55f && c.B < 0.2f; };
    const auto isSandy = [](Color c) { return c.R > 0.8f && c.R > c.G && c.G > c.B && c.B > 0.45f; };
    const Color grass = WorldTheme::Find("meadow").Top;
    const std::pair<float, bool (*)(Color)> spans[] = {{30, isPink}, {50, isLime}, {70, isSandy}};
    for (const auto& [start, matches] : spans) {
        SCOPED_TRACE(start);
        for (const float x : {1.f, 5.f, 9.f})
            EXPECT_TRUE(matches(AtWorld(start + x, 20.6f))) << x;
        for (const float x : {-0.5f, 10.5f})
            EXPECT_TRUE(Shows(Camera::Main()->WorldToScreenPoint({start + x, 20.6f}), grass)) << x;
    }
}

// Both act alike, but a slick slope away from any cup must not look like the putting green.
TEST_F(HolePicture, ASlickGreenIsDrawnAsIceAndTheCupsGreenAsGrass) {
    Load(ParseHole("Flat", "ground 0,20 30,20 green 50,20 200,20\ntee 10\ncup 70 green 5"));
    ShootAt({55, 20}, 18);
    const auto isIce = [](Color c) { return c.B > 0.85f && c.B > c.G && c.G > c.R; };
    const auto isGrass = [](Color c) { return c.G > c.R && c.G > c.B; };
    for (const float x : {32.f, 40.f, 48.f})
        EXPECT_TRUE(isIce(AtWorld(x, 20.6f))) << x;
    for (const float x : {66.f, 74.f})
        EXPECT_TRUE(isGrass(AtWorld(x, 20.6f))) << x;
}

// Scenery is cut to what shows, so a mistake in the cutting leaves the window's own colour.
TEST_F(HolePicture, EveryThemeFillsTheViewFromEverywhere) {
    constexpr Color Unpainted{0, 1, 0};
    Screen::Window()->setColor(Unpainted);
    for (const std::string& key : Assets::KeysIn("Data/Themes", ".qml")) {
        auto hole = std::make_shared<HoleDefinition>(*LoadHole(Assets::Path("Courses/Busiest.hole")));
        hole->Theme = std::filesystem::path(key).stem();
        Load(hole);
        for (const auto& [position, size] : {std::pair(Vec2(66, 38), 36.f), {{158, 2}, 15.f}, {{150, 62}, 15.f}}) {
            ShootAt(position, size);
            int gaps = 0;
            for (float y = 2; y < 1080; y += 3) {
                for (float x = 1; x < 1919; x += 3)
                    gaps += At({x, y}).G > 0.9f && At({x, y}).R + At({x, y}).B < 0.1f;
            }
            EXPECT_EQ(gaps, 0) << key << " at " << position.X << ", " << position.Y;
        }
    }
}

// The landing menu's lawn has two runs of still parts, the bands and the ground, with petals between them and the
// clouds behind and the flag in front, all of which move.
TEST_F(HolePicture, StillPartsKeptInPicturesLookAsDrawnDirectlyAndFollowTheirChanges) {
    // Blending into a picture first rounds each channel once more.
    constexpr int Rounding = 3;
    Load(LoadHole(Assets::Path("Courses/MainMenu.hole")));
    SceneObject& prop = *Camera::Main()->Object().Parent()->FindDescendant("Prop");
    const float pixel = 2 * 21.f / Screen::PixelSize().Y;
    // Each change is seen by the pictures kept from the one before.
    const std::function<void()> changes[] = {
        [] {},
        [&] { Camera::Main()->Object().SetPosition({65 + pixel, 19.4f}); },
        // The last column of a picture is then narrower than the others.
        [] { Screen::Resize({600, 360}); },
        [&] { Camera::Main()->Object().SetPosition({65 + 7.4f * pixel, 19.4f}); },
        // By whole pixels of the smaller window, within the pictures' margin and then beyond it.
        [&] { Camera::Main()->Object().SetPosition({65 + 47.4f * pixel, 19.4f}); },
        [&] { Camera::Main()->Object().SetPosition({65 - 232.6f * pixel, 19.4f}); },
        [&] { prop.SetLocalPosition(prop.LocalPosition() + Vec2(0, 0.5f)); },
        [] { WorldView::SetBlurRadius(1); },
    };
    ShootAt({65, 19.4f}, 21);
    WorldView::KeepStillParts(true);
    for (size_t change = 0; change < std::size(changes); ++change) {
        SCOPED_TRACE(change);
        changes[change]();
        Step();
        const QImage kept = Screen::Grab();
        WorldView::KeepStillParts(false);
        const QImage direct = Screen::Grab();
        WorldView::KeepStillParts(true);
        EXPECT_LE(LargestDifference(kept, direct), Rounding);
    }
    WorldView::KeepStillParts(false);
    WorldView::SetBlurRadius(0);
}

using Parallax = EngineTest;

TEST_F(Parallax, MovesByItsShareOfTheCameraAndScalesWithTheZoom) {
    WriteAsset("Templates/Layer.qml", R"(WorldObject {
        position: Qt.point(10, 5)
        SpriteRenderer {}
        SpriteParallaxEffect { parallaxEffect: 0.75; scaleWithZoom: true }
    })");
    EXPECT_FALSE(Instantiate<SpriteParallaxEffect>("Layer").IsEnabled());
    EXPECT_EQ(TakeLog("requires a camera"), 1);

    auto& camera = WorldObject::Create("Camera").AddComponent<Camera>();
    const SceneObject& layer = Instantiate("Layer");
    camera.Object().SetPosition({50, 20});
    camera.OrthographicSize = 20;
    Step();
    EXPECT_EQ(layer.Position(), Vec2(40, -10));
    EXPECT_EQ(layer.LocalScale(), Vec2(0.5f, 0.5f));
}

} // namespace
} // namespace pw
