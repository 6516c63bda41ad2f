/*
 * Tests how a bird's skin is put together, animated and drawn. BirdSkin attaches a skin to a
 * puppet bird, changes the bird's state or raises its events, and reads back the clip, slots,
 * rotation and opacity without looking at a picture. BirdPicture writes small templates, renders
 * them and checks pixels, both for a bird in the world and for one on the screen. Its tests change
 * opacity, tints or outline between two pictures, since the skeleton is drawn through a texture
 * that must be redrawn when its look changes, even if its pose does not.
 */
#include "Platform/Assets/Assets.h"
#include "Platform/Render/Cameras/Camera.h"
#include "Platform/Scene/Template.h"
#include "Platform/Scene/WorldObject.h"
#include "Scripts/DataManagement/Birds/BirdPartCatalog.h"
#include "Scripts/Gameplay/Presentation/Bird/BirdTints.h"
#include "Scripts/Gameplay/Presentation/Bird/SkimmoSkeletonSkin.h"
#include "Scripts/Gameplay/Presentation/Bird/SkimmoSkeletonTexture.h"
#include "Scripts/Gameplay/Presentation/Bird/VisualBird.h"
#include "Tests/Platform/Render/PictureTest.h"

namespace pw {
namespace {

// A bird without a simulation behind it: the using-declarations make the setters public, so a test
// can put it in any flight state directly.
class Puppet final : public VisualBird {
public:
    using VisualBird::SetVisualFacingDirection;
    using VisualBird::SetVisualFlightState;

    void SetupClientBird(SkimmoNetworkBird&) override {}
    bool IsVisible() const override { return true; }
};

class BirdSkin : public EngineTest {
protected:
    BirdSkin() {
        Await(BirdPartCatalog::LoadBasePartsCatalogAsync());
        _bird.SetVisualFacingDirection(ControlDirection::RIGHT);
        _skin.SetupSkin(_bird, ControlDirection::RIGHT, Bird::DefaultBird);
    }

    std::string_view Clip() const { return _skin.View().Animator().CurrentClip(0); }
    float Opacity() const { return _skin.SkeletonTexture().Opacity(); }

    // The bird moves by the same amount in each frame, so the direction of its path is that of the
    // argument; a zero vector lets it stand still.
    void Fly(Vec2 eachFrame, int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            _bird.Object().SetLocalPosition(_bird.Object().LocalPosition() + eachFrame);
            Step();
        }
    }

    // These initialisers run in the order of declaration and before the constructor's body: the
    // container needs the bird as its parent, and the skin needs the container.
    Puppet& _bird = WorldObject::Create("Bird").AddComponent<Puppet>();
    SceneObject& _container = WorldObject::Create("Container", &_bird.Object());
    SkimmoSkeletonSkin& _skin = Instantiate("Birds/BirdSkin", &_container).Require<SkimmoSkeletonSkin>();
};

TEST_F(BirdSkin, EveryShippedSetHasPicturesOfItsOwnThatTakeItsPalette) {
    const Skeleton& figure = _skin.View().Figure();
    std::set<std::string> pictures;
    ASSERT_GE(BirdPartCatalog::GlobalPartSets().size(), 24u);
    for (const auto& [id, set] : BirdPartCatalog::GlobalPartSets()) {
        SCOPED_TRACE(id);
        // Body alone, then wings alone, then both: the counts must add up, so neither part may
        // drop or replace slots of the other.
        _skin.SetBirdCosmetics(set.Body.get(), nullptr, set.Palette.get());
        const size_t bodySlots = figure.Slots().size();
        _skin.SetBirdCosmetics(nullptr, set.Wings.get(), set.Palette.get());
        const size_t wingSlots = figure.Slots().size();
        _skin.SetBirdCosmetics(set.Body.get(), set.Wings.get(), set.Palette.get());
        ASSERT_TRUE(bodySlots > 0 && wingSlots > 0);
        EXPECT_EQ(figure.Slots().size(), bodySlots + wingSlots);
        // A slot is tinted exactly when its name says so, which catches both a palette that is not
        // applied and one that colours too much.
        for (const auto& slot : figure.Slots())
            EXPECT_EQ(slot.Tint.has_value(), slot.Name.find("tint") != std::string::npos) << slot.Name;
        // The insertion fails if another skin already begins with the same picture, so no two sets
        // can share their art unnoticed.
        for (const std::string& skin : {set.Body->BodySkinName, set.Wings->WingSkinName})
            EXPECT_TRUE(pictures.insert(figure.Data().FindSkin(skin)->Pictures.front()).second);
    }
}

TEST_F(BirdSkin, ASlotWrapsRoundThePaletteAndANameWithoutAValidNumberIsUntinted) {
    const std::vector<int> palette{8, 9, 10, 11};
    // Slot numbers count from one and wrap round: tint2 takes entry 1, which is 9, and tint5 takes
    // entry (5 - 1) % 4 = 0, which is 8.
    EXPECT_EQ(BirdTints::OfSlot(palette, "wing-tint2"), Color(*BirdTints::Find(9)));
    EXPECT_EQ(BirdTints::OfSlot(palette, "wing-tint5"), Color(*BirdTints::Find(8)));
    // An empty palette falls back to the default tints, where tint3 takes entry 2.
    EXPECT_EQ(BirdTints::OfSlot({}, "wing-tint3"), Color(*BirdTints::Find(BirdPartPalette::DefaultTints[2])));
    for (const char* name : {"wing-2", "wing-tint", "wing-tint0", ""})
        EXPECT_FALSE(BirdTints::OfSlot(palette, name)) << name;
    // Here the name is valid, but the palette's entry is no known tint, so the slot stays untinted
    // as well.
    EXPECT_FALSE(BirdTints::OfSlot(std::vector{-1}, "tint1"));
}

TEST_F(BirdSkin, AnUnknownSkinIsLoggedAndTheOtherPartIsStillWorn) {
    // Each field has a fault: the body is unknown, the wing skin is a number and is ignored, so
    // the wings worn before stay, and of the tints only 20 is a whole number. With a palette of
    // one entry, each slot wraps round to it.
    _skin.SetSkinPropertiesFromJson(ParseJson(R"({"body_skin": "dodo", "wing_skin": 7, "tints": ["x", 1.5, 20]})"));
    _skin.SetupSkimmoSkins();
    EXPECT_EQ(TakeLog("'dodo'"), 1);
    ASSERT_FALSE(_skin.View().Figure().Slots().empty());
    for (const auto& slot : _skin.View().Figure().Slots()) {
        EXPECT_TRUE(slot.Name.starts_with("wing"));
        EXPECT_EQ(slot.Tint, BirdTints::Find(20));
    }
}

TEST_F(BirdSkin, AFlapPlaysOutBeforeTheGlideAndOtherStatesShowAtOnce) {
    _bird.SetVisualFlightState(FlightState::FLAPPING);
    // Asked for before a single frame of the flap has been shown; the glide must wait its turn and
    // not be lost.
    _bird.SetVisualFlightState(FlightState::GLIDING);
    Step();
    EXPECT_EQ(Clip(), "flap");
    // Longer than the flap, which lasts 0.3 s.
    StepSeconds(0.5);
    EXPECT_EQ(Clip(), "glide");

    for (const auto& [state, clip] : {std::pair{FlightState::BRAKING, "glide-back"},
                                      {FlightState::NOMINAL, "flap-default"},
                                      {FlightState::DIVING, "divebomb"},
                                      {FlightState::DROPPING, "flap-default"}}) {
        _bird.SetVisualFlightState(state);
        // Read without a step in between, so the clip has to change within the call itself.
        EXPECT_EQ(Clip(), clip);
    }
    _skin.PoseForUI(false);
    EXPECT_EQ(Clip(), "floppy_birdie");
    _skin.PoseForMatchSummary(true);
    EXPECT_EQ(Clip(), "idle_birdie");
}

TEST_F(BirdSkin, ADivingBirdTurnsItsBeakAlongItsPathAndRightsItselfAfterwards) {
    for (const Vec2 path : {Vec2(1, -1), Vec2(-1, -2), Vec2(0, -1)}) {
        // The path straight down has no side of its own and is flown facing left.
        _bird.SetVisualFacingDirection(path.X > 0 ? ControlDirection::RIGHT : ControlDirection::LEFT);
        _bird.SetVisualFlightState(FlightState::DIVING);
        Fly(path, 2);
        // These paths need turns of 45, about 63 and 90 degrees, so 20 after two frames shows that
        // the bird turns gradually and does not snap round.
        EXPECT_NEAR(std::abs(_container.LocalRotation()), 20, 0.01f);
        Fly(path, 10);
        // Standing still gives no direction to follow, so the bird has to keep the heading it had.
        Fly({}, 3);
        // The axis is taken in world space, where the mirroring of a bird that faces left is
        // included, so one check serves both sides.
        EXPECT_LT(Distance(_skin.Object().LocalToWorld().XAxis.Normalized(), path.Normalized()), 0.01f);

        _bird.SetVisualFlightState(FlightState::DROPPING);
        Fly(path, 10);
        EXPECT_NEAR(_container.LocalRotation(), 0, 0.01f);
    }
}

TEST_F(BirdSkin, ItSleepsInWaterVanishesOtherwiseAndFlashesUpToItsOpacity) {
    _bird.VisualBirdWasKilledEvent.Raise(DeathCause::WATER);
    EXPECT_EQ(Clip(), "sleeping");
    EXPECT_EQ(Opacity(), 0.5f);
    _bird.VisualBirdStateChangedEvent.Raise(GameState::DEAD, GameState::ACTIVE, true, true);
    EXPECT_EQ(Clip(), "flap-default");
    _bird.VisualBirdWasKilledEvent.Raise(DeathCause::LASER);
    // The end of flashing normally restores the opacity, but it must not bring back a bird that
    // has vanished.
    _skin.StopFlashing();
    EXPECT_EQ(Opacity(), 0);

    _skin.MaxOpacity = 0.65f;
    _skin.StartFlashing();
    // A second start must not add a second flashing, which the single stop below would leave
    // running.
    _skin.StartFlashing();
    StepSeconds(1);
    std::set<float> seen;
    // Opacity is read in 24 successive frames, enough to meet both the lowest and the highest
    // point of a flash. The set is sorted, so its first and last elements are those two.
    for (int frame = 0; frame < 24; ++frame, Step())
        seen.insert(Opacity());
    EXPECT_NEAR(*seen.begin(), 0, 0.02f);
    EXPECT_NEAR(*seen.rbegin(), 0.65f, 0.02f);
    _skin.StopFlashing();
    Step(3);
    EXPECT_EQ(Opacity(), 0.65f);
}

class BirdPicture : public PictureTest {
protected:
    /// Of the starter bird, in the skeleton's units: its forehead, and where its wing lies over its body.
    static constexpr Vec2 Forehead{0, 27};
    // Body and wing lie over each other here, so this point shows whether they are blended
    // separately, and it lies low enough to be cut off by the upper half of the screen.
    static constexpr Vec2 Shoulder{-18, -7};

    static Color Plumage() { return *BirdTints::Find(0); }
};

TEST_F(BirdPicture, InTheWorldItFadesAsOneImage) {
    WriteAsset("Templates/World.qml", R"(WorldObject {
        Camera { orthographicSize: 100 }
        SpriteRenderer { size: Qt.point(999, 999); color: "black"; sortingLayer: Renderer.Sky }
        SkeletonRenderer { skeleton: "Art/Birds/Bird.skeleton"; frozen: true }
        SkimmoSkeletonTexture {}
        SkimmoSkeletonSkin { bodySkin: "canary-a"; wingSkin: "wing-canary-a" }
    })");
    auto& texture = Instantiate("World").Require<SkimmoSkeletonTexture>();
    // Full, half at two sizes of texture, and invisible. The order matters for the check of the
    // used size after the loop.
    for (const auto& [opacity, largestSide] : {std::pair{1.f, 1024}, {0.5f, 1024}, {0.5f, 100}, {0.f, 1024}}) {
        texture.SetOpacity(opacity);
        texture.MaxRenderTextureSize = largestSide;
        Shoot();
        EXPECT_TRUE(Shows(Camera::Main()->WorldToScreenPoint(Forehead), Plumage() * opacity));
        // At half opacity over black, body and wing blended one by one would give 0.5 + 0.25 =
        // 0.75 of the colour; a single image gives 0.5, as at the forehead.
        EXPECT_TRUE(Shows(Camera::Main()->WorldToScreenPoint(Shoulder), Plumage() * opacity));
    }
    // The last case allowed 1024 again, but at opacity 0; the size is still that of the case
    // before, so an invisible bird is not redrawn.
    EXPECT_EQ(texture.UsedRenderTextureSize().width(), 100);

    // Without the texture the skeleton is drawn directly, in full colour although the opacity was
    // last set to 0, and the texture's memory is released.
    texture.SetEnabled(false);
    Shoot();
    EXPECT_TRUE(Shows(Camera::Main()->WorldToScreenPoint(Forehead), Plumage()));
    EXPECT_EQ(texture.AllocatedRenderTextureSize(), QSize(0, 0));
}

TEST_F(BirdPicture, OnTheScreenItIsOutlinedAndCutOffAndChangesEvenWhenFrozen) {
    WriteAsset("Templates/Page.qml", R"(Box {
        color: "black"
        Canvas {}
        RectItem { id: upperHalf; size: "1000,400"; position: "0,200" }
        RenderItem {
            zoom: 6
            SkeletonRenderer { skeleton: "Art/Birds/Bird.skeleton"; frozen: true }
            SkimmoSkeletonUITexture { strokeWidth: 60; customRenderRect: upperHalf }
            SkimmoSkeletonSkin { bodySkin: "canary-a"; wingSkin: "wing-canary-a" }
        }
    })");
    auto& skin = *Instantiate("Page").GetComponentInChildren<SkimmoSkeletonSkin>();
    // Converts from the skeleton's units to the screen, whose middle is the skeleton's origin, at
    // the template's zoom of 6.
    const auto onScreen = [](Vec2 point) { return Screen::Size() / 2 + point * 6; };
    Shoot();
    Shoot();
    EXPECT_TRUE(Shows(onScreen(Forehead), Plumage()));
    EXPECT_TRUE(Shows(onScreen({33, 25}), Color::White()));
    // The rectangle covers heights from 0 to 400 above the middle. The forehead is at 27 * 6 = 162
    // and is kept, while the shoulder at -7 * 6 = -42 is cut off.
    EXPECT_TRUE(Shows(onScreen(Shoulder), Color::Black()));

    // Frozen stops the animation, so no change of pose asks for a new picture; the new tint has to
    // do that by itself.
    skin.SetSkinPropertiesFromJson(ParseJson(R"({"tints": [8]})"));
    skin.SetupSkimmoSkins();
    Shoot();
    EXPECT_TRUE(Shows(onScreen(Forehead), *BirdTints::Find(8)));

    // A silhouette is filled with the view's own tint, which must win over the palette colour just
    // checked.
    skin.View().IsSilhouette = true;
    skin.View().Tint = {1, 0, 0};
    Shoot();
    EXPECT_TRUE(Shows(onScreen(Forehead), {1, 0, 0}));
}

// As in the player's bar, where the bird wears what the player picks while nothing else in the bar changes.
TEST_F(BirdPicture, OnTheScreenInAPartsPictureItChangesWithItsSkin) {
    WriteAsset("Templates/Page.qml", R"(Box {
        color: "black"
        Canvas {}
        RectItem {
            size: "600,600"
            CachedDrawing {}
            RenderItem {
                zoom: 6
                SkeletonRenderer { skeleton: "Art/Birds/Bird.skeleton"; frozen: true }
                SkimmoSkeletonUITexture {}
                SkimmoSkeletonSkin { bodySkin: "canary-a"; wingSkin: "wing-canary-a" }
            }
        }
    })");
    auto& skin = *Instantiate("Page").GetComponentInChildren<SkimmoSkeletonSkin>();
    const Vec2 forehead = Screen::Size() / 2 + Forehead * 6;
    // Long enough for the part to stand still and be pictured.
    for (int frame = 0; frame < 20; ++frame)
        Shoot();
    ASSERT_TRUE(Shows(forehead, Plumage()));

    skin.SetSkinPropertiesFromJson(ParseJson(R"({"tints": [8]})"));
    skin.SetupSkimmoSkins();
    // A single frame after the change: the part's stored picture has to be dropped at once and not
    // when something else in the part moves.
    Shoot();
    EXPECT_TRUE(Shows(forehead, *BirdTints::Find(8))) << "the part's picture kept the bird as it was";
}

TEST_F(BirdPicture, OnTheScreenItsOutlineReachesTheStrokeWidthAllRoundAndLeavesTheFigureAsItWas) {
    WriteAsset("Templates/Page.qml", R"(Box {
        color: "black"
        Canvas {}
        RenderItem {
            zoom: 6
            SkeletonRenderer { skeleton: "Art/Birds/Bird.skeleton"; frozen: true }
            SkimmoSkeletonUITexture { strokeWidth: 0; strokeColor: "white" }
            SkimmoSkeletonSkin { bodySkin: "canary-a"; wingSkin: "wing-canary-a" }
        }
    })");
    auto& texture = *Instantiate("Page").GetComponentInChildren<SkimmoSkeletonUITexture>();
    Step();
    // Taken with a stroke of zero, this picture tells which pixels belong to the figure and serves
    // as the reference for the outlined one.
    const QImage plain = Screen::Grab();
    texture.StrokeWidth = 60;
    Step();
    const QImage outlined = Screen::Grab();
    ASSERT_EQ(plain.size(), outlined.size());

    // In the window's pixels: 6 units at a zoom of 6, on a window a third of the reference size.
    const float width = 6 * 6 * float(plain.height()) / 1080;
    const int columns = plain.width(), rows = plain.height();
    std::vector<bool> isFigure(size_t(columns * rows));
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < columns; ++x) {
            const QRgb p = plain.pixel(x, y);
            // The background is black, so any channel clearly above it marks the figure; very
            // faint edge pixels count as background.
            isFigure[size_t(y * columns + x)] = std::max({qRed(p), qGreen(p), qBlue(p)}) > 24;
        }
    // Points outside the window count as background, so callers may look past the border without
    // checking.
    const auto figureAt = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < columns && y < rows && isFigure[size_t(y * columns + x)];
    };
    // The distance to the nearest pixel of the figure, as far as `reach`: stamped round each pixel of its edge.
    const int reach = int(width) + 4;
    // Pixels that no stamp touches keep the value of the reach. It has to exceed the width by more
    // than 2, or the background band below would be empty.
    std::vector<float> away(isFigure.size(), float(reach));
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < columns; ++x) {
            if (!figureAt(x, y))
                continue;
            away[size_t(y * columns + x)] = 0;
            // A pixel with figure on all four sides is never the nearest one to a point outside,
            // so stamping the edge alone gives the same distances with far less work.
            if (figureAt(x - 1, y) && figureAt(x + 1, y) && figureAt(x, y - 1) && figureAt(x, y + 1))
                continue;
            for (int v = std::max(0, y - reach); v <= std::min(rows - 1, y + reach); ++v)
                for (int u = std::max(0, x - reach); u <= std::min(columns - 1, x + reach); ++u) {
                    float& nearest = away[size_t(v * columns + u)];
                    nearest = std::min(nearest, std::hypot(float(u - x), float(v - y)));
                }
        }
    // True when the whole block of 5 by 5 pixels belongs to the figure, which keeps out the edge,
    // where the outline blends into the figure.
    const auto wellInside = [&](int x, int y) {
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx)
                if (!figureAt(x + dx, y + dy))
                    return false;
        return true;
    };

    int figure = 0, outline = 0, outlineWhite = 0, beyond = 0;
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < columns; ++x) {
            const QRgb p = plain.pixel(x, y), q = outlined.pixel(x, y);
            // Sorts each pixel into a band and leaves the doubtful ones between the bands
            // uncounted. For a width of 12, the outline is judged from 1.5 to 9.2 pixels away and
            // the background from 14 on.
            const float distance = away[size_t(y * columns + x)];
            if (wellInside(x, y)) {
                // The outline leaves the figure as it was drawn without one.
                ASSERT_LE(std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                    std::abs(qBlue(p) - qBlue(q))}),
                          8)
                    << x << "," << y;
                ++figure;
            } else if (distance >= 1.5f && distance <= 0.85f * width - 1) {
                // Between two of its directions, the outline reaches cos 22.5 degrees of its width round a broad
                // part, and less round the tip of a narrow one.
                outlineWhite += std::min({qRed(q), qGreen(q), qBlue(q)}) >= 230;
                ++outline;
            } else if (distance >= width + 2) {
                ASSERT_LE(std::max({qRed(q), qGreen(q), qBlue(q)}), 8) << x << "," << y << " at " << distance;
                ++beyond;
            }
        }
    // The minimum counts make sure that no band is nearly empty, since the checks in the loop
    // would then pass without having tested anything.
    EXPECT_GT(figure, 2000);
    EXPECT_GT(outline, 1000);
    // A share and not each pixel, because the outline may fall short round narrow tips.
    EXPECT_GT(outlineWhite, outline * 0.97) << outline;
    EXPECT_GT(beyond, 10000);
}

TEST_F(BirdPicture, OnTheScreenAFigurePosedAtStepsChangesAtEachStepAndHoldsBetween) {
    // A flap of 0.3 s in five steps of 3.6 frames changes pose 3.6, 7.2, 10.8, 14.4 and 18 frames in; the first
    // picture is of the first frame, so it changes in the 3rd, 7th, 10th, 14th and 17th after it.
    WriteAsset("Templates/Page.qml", R"(Box {
        color: "black"
        Canvas {}
        RenderItem {
            zoom: 6
            SkeletonRenderer { skeleton: "Art/Birds/Bird.skeleton"; animation: "flap"; poseStep: 0.06 }
            SkimmoSkeletonUITexture { strokeWidth: 40 }
            SkimmoSkeletonSkin { bodySkin: "canary-a"; wingSkin: "wing-canary-a" }
        }
    })");
    Instantiate("Page");
    Step();
    QImage last = Screen::Grab();
    std::vector<int> changes;
    // Eighteen frames make 0.3 s, the length of the flap, so the last change expected, in the
    // 17th, is still seen.
    for (int frame = 1; frame <= 18; ++frame) {
        Step();
        QImage picture = Screen::Grab();
        // Small differences are taken as noise of the rendering and not as a new pose.
        if (LargestDifference(picture, last) > 8)
            changes.push_back(frame);
        // Each picture is compared with the one just before it, so a pose that is held adds
        // nothing to the list.
        last = std::move(picture);
    }
    // The exact list checks both halves of the claim: a missing number is a step that was not
    // drawn, and an extra one is a change between steps.
    EXPECT_EQ(changes, (std::vector<int>{3, 7, 10, 14, 17}));
}

} // namespace
} // namespace pw
