/*
 * Checks the hole language from its text to a playable level. The parsing tests turn a few lines
 * into a definition and measure it: FloorAt and SurfaceAt probe a terrain piece from above, and
 * MaskAt paints its mask and picks one pixel. A table of broken holes pins down the refusals. The
 * ShippedHoles tests run in the engine and build the real course files, then damaged copies of
 * one.
 */
#include "Platform/Assets/Assets.h"
#include "Platform/Physics/Physics2D.h"
#include "Scripts/Gameplay/Simulation/Holes/HoleBuilder.h"
#include "Scripts/Gameplay/Simulation/Holes/HoleFile.h"
#include "Scripts/Gameplay/Simulation/Holes/Outline.h"
#include "Scripts/Gameplay/Simulation/Holes/TerrainMask.h"
#include "Scripts/Rules/CourseCatalog.h"
#include "Tests/Support/EngineTest.h"

#include <fstream>
#include <gmock/gmock.h>
#include <random>

namespace pw {
namespace {

using testing::HasSubstr;

/// Three lines: level ground at y = 10, with the tee at 10 and the cup at 90.
const std::string Lawn = "ground 0,10 100,10\ntee 10\ncup 90\n";

HoleDefinition Parse(const std::string& text) {
    return *ParseHole("Test", text);
}

// An outline is relative to its piece, so the search from y = 1000 is moved into the piece's space
// and the point found is moved back. Throws when there is no floor under x.
FloorPoint FloorAt(const TerrainDefinition& piece, float x) {
    FloorPoint floor = FloorBelow(piece.Outline, Vec2{x, 1000} - piece.Position).value();
    floor.Point += piece.Position;
    return floor;
}

Surface SurfaceAt(const TerrainDefinition& piece, float x) {
    return piece.Outline[FloorAt(piece, x).Edge].Edge;
}

// The mask is centred on the piece, so adding half the size measures from its lower left corner.
// Rows count from the top, hence the flip of y.
Color MaskAt(const TerrainDefinition& piece, Vec2 point) {
    const TerrainMask mask = PaintTerrainMask(piece);
    const Vec2 pixel = (point - piece.Position + piece.Size / 2) * TerrainMask::PixelsPerUnit;
    return mask.At(FloorToInt(pixel.X), FloorToInt(mask.Height - pixel.Y));
}

// The curve may not overshoot the lowest point, 10, or the highest, 30, nor swell before the climb
// starts at x = 20. The peak at 24,30 is rounded and loses less than 0.2 in the next unit, while
// the corner that ! makes of 60,20 loses more than 0.7.
TEST(HoleFile, ACurveKeepsItsFlatsAndPeaksAndOnlyCornersAreSharp) {
    const auto ground = Parse("ground 0,10 20,10 24,30 50,12 60,20! 70,12 100,12\ntee 5\ncup 90").Terrain[0];
    for (float x = 0; x <= 80; x += 0.5f) {
        const float y = FloorAt(ground, x).Point.Y;
        EXPECT_THAT(y, testing::AllOf(testing::Ge(9.999f), testing::Le(x <= 20 ? 10.001f : 30.001f))) << x;
    }
    EXPECT_GT(FloorAt(ground, 25).Point.Y, 29.8f);
    EXPECT_FLOAT_EQ(FloorAt(ground, 60).Point.Y, 20);
    EXPECT_LT(FloorAt(ground, 61).Point.Y, 19.3f);
}

// The ghost is written first but comes second in Cups, and drops from y = 40 to the box's top at
// 30 + 4 / 2 = 32. The green reaches 12 left and 5 right of the cup, from 18 to 35, and is probed
// half a unit either side of both ends. The tee is under the box, yet finds the ground.
TEST(HoleFile, ACupCarvesItsNotchAndGreenAndTheTeeStandsOnTheFloorFacingIt) {
    const HoleDefinition hole = Parse("ground 0,10 100,10\nbox 80,30 20x4\nghost 80,40\ncup 30 green 12 5\ntee 75");
    const TerrainDefinition& ground = hole.Terrain[0];
    ASSERT_EQ(hole.Cups.size(), 2u);
    EXPECT_EQ(hole.Cups[0].Position, Vec2(30, 10));
    EXPECT_TRUE(hole.Cups[1].IsGhost);
    EXPECT_EQ(hole.Cups[1].Position, Vec2(80, 32));
    EXPECT_FLOAT_EQ(FloorAt(ground, 30).Point.Y, 10 - CupDefinition::Depth);
    for (const auto& [x, isGreen] : {std::pair{17.5f, false}, {18.5f, true}, {34.5f, true}, {35.5f, false}})
        EXPECT_EQ(SurfaceAt(ground, x) == Surface::Green, isGreen) << x;
    EXPECT_EQ(hole.Tee.Position, Vec2(75, 10 + TeeDefinition::Height));
    EXPECT_TRUE(hole.Tee.FacesLeft);
}

// A surface word marks the edge between the points on either side of it. The islands run in
// opposite directions, but in both the word belongs to the top edge from x = 10 to 20.
TEST(HoleFile, SurfacesLandWhereTheyAreMarkedWhicheverWayAnOutlineRuns) {
    const HoleDefinition hole =
        Parse("ground 0,10 20,10 acid 30,10\n    100,10  # continued\ntee 10\ncup 90\nsand 40..50\n"
              "island corners 0 10,40 sticky 20,40 30,40 30,30 10,30\n"
              "island corners 0 10,50 30,50 30,60 20,60 sticky 10,60");
    EXPECT_EQ(SurfaceAt(hole.Terrain[0], 25), Surface::Acid);
    EXPECT_EQ(SurfaceAt(hole.Terrain[0], 35), Surface::Plain);
    EXPECT_EQ(SurfaceAt(hole.Terrain[0], 45), Surface::Sand);
    for (const int island : {1, 2}) {
        EXPECT_EQ(SurfaceAt(hole.Terrain[island], 15), Surface::Sticky);
        EXPECT_EQ(SurfaceAt(hole.Terrain[island], 25), Surface::Plain);
    }
}

// The plank's top is at y = 31 and its underside at 29. Red for sticky reaches 2 units above the
// top but gives way to acid's green below. The ends are plain, so x = 60.5 stays clear.
TEST(HoleFile, TheMaskIsPaintedPastTheOutlineButNotThroughAThinPiece) {
    const TerrainDefinition plank = Parse(Lawn + "box 50,30 20x2 top sticky bottom acid").Terrain[1];
    EXPECT_EQ(MaskAt(plank, {50, 33}), Color(1, 0, 0));
    EXPECT_EQ(MaskAt(plank, {50, 30.5f}), Color(1, 0, 0));
    EXPECT_EQ(MaskAt(plank, {50, 29}), Color(0, 1, 0));
    EXPECT_EQ(MaskAt(plank, {60.5f, 30}), Color::Clear());
}

// A green without a cup is a slick slope, and is drawn as one: the mask tells it from the putting green.
TEST(HoleFile, TheMaskTellsASlickGreenFromTheGreenAroundACup) {
    // The cup's green spans 84 to 96, so 86 is on it. The ghost's own green spans only 46 to 54;
    // 42 counts as putting green because the box's green joins it.
    const HoleDefinition hole = Parse("ground 0,10 20,10 green 40,10 60,10 100,10\ntee 5\ncup 90 green 6\n"
                                      "box 50,30 20x4 top green\nghost 50,33 green 4");
    const float slick = TerrainMask::SlickBlue / 255.f;
    EXPECT_EQ(MaskAt(hole.Terrain[0], {30, 10}).B, slick);
    EXPECT_EQ(MaskAt(hole.Terrain[0], {86, 10}).B, 1);
    // A green that runs into a cup's, here a ghost's, is all putting green.
    EXPECT_EQ(MaskAt(hole.Terrain[1], {42, 32}).B, 1);
    EXPECT_EQ(MaskAt(hole.Terrain[0], {70, 10}), Color::Clear());
}

// The banks cross y = 10 at x = 35 and 65, so the water is 30 wide around x = 50. Its position is
// the middle of its bottom edge, so adding the height gives the surface.
TEST(HoleFile, WaterFillsItsHollowFromBankToBankPastAnIsland) {
    const auto water =
        Parse("ground corners 0 0,20 30,20 40,0 60,0 70,20 100,20\nball 55,10 3\nwater 42,10\ntee 10\ncup 90")
            .Waters.at(0);
    EXPECT_NEAR(water.Position.X, 50, 0.01);
    EXPECT_NEAR(water.Size.X, 30, 1.01);
    EXPECT_LT(water.Position.Y, 0);
    EXPECT_FLOAT_EQ(water.Position.Y + water.Size.Y, 10);
}

// A saw that moves gets a group of its own. Its path ends away from the start and is run back and
// forth, while the rotor's ends at 0,0 and loops. RotationRate is the angle turned in one period,
// so dividing gives degrees per second. The shield is not indented, so it is outside the group.
TEST(HoleFile, MotionsMakeGroupsThatCarryTheirMembers) {
    const HoleDefinition hole = Parse(Lawn + "saw 30,30 radius 2 wait 1s move 0,10 3s linear\n"
                                             "group 60,30 move 5,0 move 0,0 spin -90\n"
                                             "    box 60,30 20x2\n        top sticky\n    laser 71,30 right\n"
                                             "shield 80,30");
    ASSERT_EQ(hole.Groups.size(), 2u);
    const GroupDefinition &saw = hole.Groups[0], &rotor = hole.Groups[1];
    EXPECT_EQ(saw.Pivot, Vec2(30, 30));
    EXPECT_EQ(saw.MoveRepeat, ActionRepeatMode::PingPong);
    ASSERT_EQ(saw.Moves.size(), 2u);
    EXPECT_EQ(saw.Moves[0].Type, ActionType::Delay);
    EXPECT_EQ(saw.Moves[1].Period, 3);
    EXPECT_EQ(saw.Moves[1].InterpolateMode, ActionInterpolationMode::Linear);
    EXPECT_EQ(rotor.MoveRepeat, ActionRepeatMode::Loop);
    EXPECT_EQ(rotor.Turns.at(0).RotationRate / rotor.Turns[0].Period, -90);
    EXPECT_EQ(hole.Saws[0].Group, 0u);
    EXPECT_EQ(hole.Terrain[1].Group, 1u);
    EXPECT_EQ(hole.Lasers[0].Group, 1u);
    EXPECT_FALSE(hole.Shields[0].Group);
}

TEST(HoleFile, ABrokenHoleIsRefusedWithItsNameItsLineAndTheFault) {
    const std::pair<std::string, const char*> cases[] = {
        {"", "Hole 'Test': a hole needs exactly one tee"},
        {Lawn + "cup 50", "Hole 'Test', line 4: a hole needs exactly one cup"},
        {Lawn + "\n# a comment\nwindmill 5,5", "line 6: windmill: there is no such statement"},
        {Lawn + "saw 50,nan", "saw: expected a point such as 40,12, not '50,nan'"},
        {Lawn + "saw 50,30 radius 0", "radius must be from 1 to 50"},
        {Lawn + "saw 50,30 wobbly", "'wobbly' is not understood"},
        {Lawn + "saw 50,30 move 0,5 0s", "expected a time"},
        {Lawn + "saw 50,30 wait 1s", "goes nowhere"},
        {Lawn + "laser 50,5 up", "the laser is buried in the terrain of line 1"},
        {Lawn + "portal 50,11 down to 60,30 up", "the way out of the portal is buried"},
        {Lawn + "bounds top 40\nshield 50,45", "line 5: the shield is out of bounds"},
        {Lawn + "island 40,30! 60,40! 60,30! 40,40!", "crosses itself near 50,35"},
        {Lawn + "island 40,30! 50,30! 60,30!", "encloses nothing"},
        {Lawn + "ceiling 100,50 0,50", "from left to right"},
        {Lawn + "group 5,5 spin 10\n    tee 20", "line 5: tee: cannot be in a group"},
        {Lawn + "sand 5..15", "line 2: the tee must stand on plain floor"},
        {Lawn + "idea bumper", "'bumper' is not a kind of gadget: choose from sticky, sand, green, shield"},
        {Lawn + "idea sticky\nidea sand 20..10", "line 5: idea: a hole has one idea"},
        {Lawn + "water 50,12", "the cup is under water"},
        {Lawn + "ghost 91", "line 4"},
        {Lawn + "box 50,30 20x2\nghost 50,40", "a cup needs terrain 3 units thick"},
        {"ground 0,10 40,10 100,60\ntee 10\ncup 70", "nearly level floor"},
        {"ground 0,10 100,10\ntee 10\ncup 50,5", "no floor at x = 50"},
        {"ground 0,10 50,10\ntee 10\ncup 40", "the bounds are 50x54"},
    };
    for (const auto& [text, fault] : cases) {
        const auto parse = [&text = text] { Parse(text); };
        EXPECT_THAT(parse, testing::ThrowsMessage<HoleError>(HasSubstr(fault))) << text;
    }
}

using ShippedHoles = EngineTest;

TEST_F(ShippedHoles, EveryOneBuildsAndHasAGhostCupJustWhereItsCourseSaysSo) {
    // Walks the folder rather than the catalog, so that a hole no course lists is built too.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Assets::FolderPath("Courses"))) {
        if (entry.path().extension() == ".hole")
            BuildHole(LoadHole(entry.path())).DestroyImmediate();
    }
    for (const auto& course : rules::LoadCourseCatalog(Assets::FolderPath("Courses")).Courses) {
        for (const auto& hole : course.Holes) {
            const auto definition = LoadHole(Assets::Path(hole.LevelTemplateKey + ".hole"));
            EXPECT_EQ(definition->Cups.size(), hole.HasGhostHole ? 2u : 1u) << hole.LevelTemplateKey;
        }
    }
}

TEST_F(ShippedHoles, OneWithSlipsOfThePenIsRefusedOrBuiltButNeverCrashes) {
    std::ifstream file(Assets::Path("Courses/Busiest.hole"));
    const std::string original(std::istreambuf_iterator<char>(file), {});
    std::mt19937 random(1);
    int built = 0;
    for (int attempt = 0; attempt < 400; ++attempt) {
        constexpr std::string_view Slips = "0123456789 ,.!-\n";
        std::string text = original;
        // Replaces one character, sometimes with itself. The fixed seed gives the same slips on
        // every run, so a failure can be repeated. Only HoleError is caught: any other exception
        // fails the test.
        text[random() % text.size()] = Slips[random() % Slips.size()];
        try {
            WorldObject& level = BuildHole(ParseHole("Slip", text));
            Physics2D::Step(Frame);
            level.Destroy();
            Step();
            ++built;
        } catch (const HoleError&) {
        }
    }
    // Guards against a parser that passes by refusing nearly everything.
    EXPECT_GT(built, 50);
}

} // namespace
} // namespace pw
