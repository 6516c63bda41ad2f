#include "Platform/Assets/Assets.h"
#include "Platform/Render/Cameras/Camera.h"
#include "Platform/Ui/Screen.h"
#include "Scripts/Gameplay/Presentation/Camera/TeeFraming.h"
#include "Scripts/Gameplay/Simulation/Bird/SkimmoNetworkBird.h"
#include "Scripts/Gameplay/Simulation/Holes/HoleDefinition.h"
#include "Scripts/Gameplay/Simulation/Holes/HoleFile.h"
#include "Scripts/Gameplay/Simulation/Loop/SkimmoNetworkGameManager.h"
#include "Scripts/Infrastructure/Settings/SettingsManager.h"
#include "Scripts/Infrastructure/Utilities/LaunchOptions.h"
#include "Tests/ScreenSupport/ScreenTest.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <span>

namespace pw {
namespace {

class GameOnAHole : public ScreenTest {
protected:
    void TearDown() override { Screen::Resize({1920, 1080}); }

    void Open(const std::string& hole) {
        LaunchOptions::Current = {.Port = 0};
        LaunchOptions::Current.Hole = hole;
        Instantiate("App/AppFlow");
        ASSERT_TRUE(StepUntil(
            [] {
                const auto game = SkimmoNetworkGameManager::Singleton();
                const SkimmoNetworkBird* bird = game ? game->FindLocalNetworkBird() : nullptr;
                return bird && bird->IsStateFlagSet(GameState::ACTIVE);
            },
            30));
    }

    /// Opens `hole` on the first of `aspects`, and on each in turn lets the view settle on the tee and gives it to
    /// `look`.
    void SettleOnEach(const std::string& hole, std::span<const float> aspects,
                      const std::function<void(const Rect& view, float aspect)>& look) {
        for (const float aspect : aspects) {
            SCOPED_TRACE(fmt::format("{:.2f}:1", aspect));
            Screen::Resize({static_cast<int>(std::lround(1080 * aspect)), 1080});
            if (aspect == aspects.front())
                Open(hole);
            StepSeconds(4);
            look(Find<Camera>("MainCamera").VisibleArea(), aspect);
        }
    }
};

class TeeView : public GameOnAHole, public testing::WithParamInterface<const char*> {};

// The framing picks where the view holds the bird on the tee, and `verify` trusts that the game then shows that view.
// On these holes the framing leans far off the middle to clear the controls: the view that the game settles on must
// still keep what the framing shows clear of them.
TEST_P(TeeView, KeepsWhatTheFramingShowsClearOfTheControls) {
    const std::string hole = GetParam();
    Open(hole);
    const TeeSights sights = TeeSights::Of(*LoadHole(Assets::Path(hole + ".hole")));
    for (const float aspect : FramedAspects) {
        SCOPED_TRACE(fmt::format("{:.2f}:1", aspect));
        Screen::Resize({static_cast<int>(std::lround(1080 * aspect)), 1080});
        StepSeconds(4);

        const Camera& camera = Find<Camera>("MainCamera");
        const TeeFrame frame = FrameTee(sights, aspect, camera.OrthographicSize, TeeViewOffset);
        const Rect view = camera.VisibleArea();
        const Vec2 scale{1080 * aspect / view.Width(), 1080 / view.Height()};
        const std::vector<HudPart> cover = HudCover(aspect);
        for (const auto& [name, area] : sights.Sights) {
            if (std::ranges::find(frame.Shown, name) == frame.Shown.end())
                continue;
            const Rect shown{(area.Min - view.Min) * scale, (area.Max - view.Min) * scale};
            for (const HudPart& part : cover)
                EXPECT_FALSE(part.Overlaps(shown)) << "the " << name << " lies under a control";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Holes, TeeView, testing::Values("Courses/Frost/Snowballs/05", "Courses/Ember/LastNest/06"));

class TopOfTheScreen : public GameOnAHole, public testing::WithParamInterface<const char*> {
protected:
    void TearDown() override {
        SettingsManager::Zoom().SetValue(0.75f);
        GameOnAHole::TearDown();
    }
};

// A cup or a tee in the thin strip between a control at the top and the screen's edge is clear of the control, but a
// player sees it squeezed against the edge, half under the control. On these holes, at the farthest zoom on 21:9 and
// on 4:3, the only views that kept the cup off the controls put it there.
TEST_P(TopOfTheScreen, ShowsNothingThatOpensTheHoleBetweenAControlAndTheEdge) {
    const std::string hole = GetParam();
    Open(hole);
    const TeeSights sights = TeeSights::Of(*LoadHole(Assets::Path(hole + ".hole")));
    for (const float aspect : FramedAspects) {
        Screen::Resize({static_cast<int>(std::lround(1080 * aspect)), 1080});
        for (const float zoom : {0.f, 0.75f, 1.f}) {
            SCOPED_TRACE(fmt::format("{:.2f}:1, zoom {}", aspect, zoom));
            SettingsManager::Zoom().SetValue(zoom);
            StepSeconds(4);
            const Rect view = Find<Camera>("MainCamera").VisibleArea();
            const Vec2 scale{1080 * aspect / view.Width(), 1080 / view.Height()};
            for (const char* control : {"FlapCounter", "HoleFlag", "Restart", "Pause"}) {
                Rect above = Find(control).WorldRect();
                above.Max.Y = 1080;
                for (const auto& [name, area] : sights.Sights) {
                    const Rect shown{(area.Min - view.Min) * scale, (area.Max - view.Min) * scale};
                    EXPECT_FALSE(above.Overlaps(shown)) << "the " << name << " meets the " << control;
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Holes, TopOfTheScreen,
                         testing::Values("Courses/Cavern/Lodestone/08", "Courses/Frost/Summit/02"));

class SettledView : public GameOnAHole, public testing::WithParamInterface<const char*> {};

// On these holes the cup is near enough to the tee for the view that settles on the tee to show it whole and clear of
// the controls on every screen. The sinkhole's cup lies below its tee: on 4:3 that view once showed only the top of
// the flag, beside a flap button. The cornice's cup sat on a shelf too high above the tee, and the top edge cut its
// flag between the counter and the restart button. The fall's cup lay too far below and beyond its tee, by the flap
// button or off the edge. The bank shot's cup lay so far below its tee that the only views clear of the controls
// looked up from the tee, with the cup and the bumper under the bottom edge. The two portal holes' cups lay further
// from their tees than a view of 4:3 (and, for the moving door, of 16:9) is wide, so the view kept the tee and the
// portal and left the cup out. The geyser's green stood so far above its tee that no view on the tee reached it. The
// juggler's row, the downdraught over the lake and the lasers on the way down ran so far from tee to cup that the view
// on 4:3 and 16:9 ended before the cup.
TEST_P(SettledView, ShowsTheCupWholeAndClearOfTheControls) {
    const std::string hole = GetParam();
    const TeeSights sights = TeeSights::Of(*LoadHole(Assets::Path(hole + ".hole")));
    const Rect cup = std::ranges::find(sights.Sights, std::string("cup"), &TeeSights::Sight::Name)->Area;
    SettleOnEach(hole, FramedAspects, [&](const Rect& view, float aspect) {
        ASSERT_TRUE(view.Contains(cup.Min) && view.Contains(cup.Max));
        const Vec2 scale{1080 * aspect / view.Width(), 1080 / view.Height()};
        const Rect shown{(cup.Min - view.Min) * scale, (cup.Max - view.Min) * scale};
        for (const HudPart& part : HudCover(aspect))
            EXPECT_FALSE(part.Overlaps(shown)) << "a control covers the cup";
    });
}

INSTANTIATE_TEST_SUITE_P(Holes, SettledView,
                         testing::Values("Courses/Dunes/DuneSea/06", "Courses/Frost/Summit/02",
                                         "Courses/Frost/IcicleHall/08", "Courses/Frost/Snowballs/05",
                                         "Courses/Frost/Snowballs/06", "Courses/Frost/Blizzard/06",
                                         "Courses/Meadow/TinkersTrail/08", "Courses/Cavern/Wormholes/06",
                                         "Courses/Cavern/Wormholes/07", "Courses/Ember/Geysers/05"));

// The nest's lava pools lie below its tee, and the view that settles on the tee rises as far as it can while it still
// takes in the pool nearest the tee. From a perch high under the roof that pool's surface lay along the bottom edge, a
// strip of lava with neither bed nor shore; from a ledge nearer the pools' height the view takes in the pool whole,
// down to the rock under its bed.
TEST_F(GameOnAHole, TheFirstViewTakesInTheLavaPoolNearestTheTeeDownToItsBed) {
    const std::string hole = "Courses/Ember/LastNest/07";
    const auto definition = LoadHole(Assets::Path(hole + ".hole"));
    const float tee = definition->Tee.Position.X;
    const auto pool = std::ranges::min_element(
        definition->Waters, {}, [&](const WaterDefinition& water) { return std::abs(water.Position.X - tee); });
    SettleOnEach(hole, FramedAspects, [&](const Rect& view, float) { EXPECT_LT(view.Min.Y, pool->Position.Y - 1); });
}

// The ski jump's tee stands far above its valley, and the cup lies beyond the view. The view leans towards the cup,
// so that the slope and the lip that the hole is about are in it, and not only the sky over the tee.
TEST_F(GameOnAHole, AHighTeeLooksDownItsSlopeTowardsTheCup) {
    const Vec2 lip{78, 24};
    SettleOnEach("Courses/Meadow/FirstFlight/07", FramedAspects,
                 [&](const Rect& view, float) { EXPECT_LT(view.Min.Y, lip.Y); });
}

// On a wide screen the first hole of the summit is narrower than the view, which then stays between its walls, and a
// cup on the top step by the right wall met the pause button in every view that showed it: the view looked down into
// the rock instead. With room beyond the top step, the climb and the cup are in the view.
TEST_F(GameOnAHole, AWideScreenSeesTheClimbToTheCupAndNotTheRockBelowIt) {
    const std::string hole = "Courses/Frost/Summit/01";
    const auto definition = LoadHole(Assets::Path(hole + ".hole"));
    const Vec2 cup = definition->Cups.front().Position, flag = cup + Vec2(0, 8);
    SettleOnEach(hole, std::array{FramedAspects.front(), FramedAspects.back()},
                 [&](const Rect& view, float) { EXPECT_TRUE(view.Contains(cup) && view.Contains(flag)); });
}

class TeeOffShot : public GameOnAHole, public testing::WithParamInterface<std::tuple<const char*, float>> {};

// These holes run further from tee to cup than the player's view reaches. Between the view of the flag and the
// player's own, the tee-off shot draws back until it shows the cup and the tee together. (On a screen of 4:3 it
// would have to draw back further than it may.)
TEST_P(TeeOffShot, ShowsTheTeeAndTheCupOfALongHoleTogether) {
    const auto [hole, aspect] = GetParam();
    const auto definition = LoadHole(Assets::Path(std::string(hole) + ".hole"));
    const Vec2 tee = definition->Tee.Position, flag = definition->Cups.front().Position + Vec2(0, 8);
    Screen::Resize({static_cast<int>(std::lround(1080 * aspect)), 1080});
    Open(hole);
    const Camera& camera = Find<Camera>("MainCamera");
    bool hasShownBoth = false;
    for (int frame = 0; frame < 8 * 60 && !hasShownBoth; ++frame) {
        const Rect view = camera.VisibleArea();
        hasShownBoth = view.Contains(tee) && view.Contains(flag);
        Step();
    }
    EXPECT_TRUE(hasShownBoth);
}

INSTANTIATE_TEST_SUITE_P(Holes, TeeOffShot,
                         testing::Combine(testing::Values("Courses/Ember/Geysers/01", "Courses/Ember/LastNest/02"),
                                          testing::Values(16.f / 9, 21.f / 9)));

class NarrowTeeOffShot : public GameOnAHole, public testing::WithParamInterface<const char*> {};

// On a screen of 4:3 the bounds of these holes leave no view that takes in the tee and the cup together. The view of
// the flag pans to the tee-off shot, and the shot draws back as far as it may, so that it shows most of the way.
TEST_P(NarrowTeeOffShot, TakesInMostOfALongHoleWhereItCannotShowTheCup) {
    const std::string hole = GetParam();
    const auto definition = LoadHole(Assets::Path(hole + ".hole"));
    const Vec2 tee = definition->Tee.Position;
    const float mostOfTheWay = tee.X + 0.75f * (definition->Cups.front().Position.X - tee.X);
    Screen::Resize({1440, 1080});
    Open(hole);
    const Camera& camera = Find<Camera>("MainCamera");
    float furthest = tee.X;
    for (int frame = 0; frame < 8 * 60; ++frame) {
        const Rect view = camera.VisibleArea();
        if (view.Contains(tee))
            furthest = std::max(furthest, view.Max.X);
        Step();
    }
    EXPECT_GE(furthest, mostOfTheWay);
}

INSTANTIATE_TEST_SUITE_P(Holes, NarrowTeeOffShot,
                         testing::Values("Courses/Ember/Geysers/01", "Courses/Ember/LastNest/02"));

} // namespace
} // namespace pw
