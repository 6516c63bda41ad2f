/*
 * Checks the vertices built along a spline, the splines and details that are refused, and the
 * bounds of the rendered strip.
 */
#include "Platform/Scene/WorldObject.h"
#include "Scripts/Gameplay/Presentation/Terrain/SplineShapeRenderer.h"
#include "Tests/Support/EngineTest.h"

namespace pw {
namespace {

using Strips = EngineTest;

const Spline Straight{{.Position = {0, 0}}, {.Position = {4, 0}}, {.Position = {10, 0}, .Height = 3}};

TEST_F(Strips, FollowTheSplineWithItsHeightsAndTheGradient) {
    const Mesh mesh = GradientStripGeometry(0.5f, {{{0, Color::Black()}, {1, Color::White()}}}).Build(Straight, 4);
    // Two segments of 4 steps make 9 columns of a lower and an upper vertex, and 8 quads of 6
    // indices. Vertex 17 is the upper one of column 8, at 3 * 0.5 = 1.5.
    ASSERT_EQ(mesh.Vertices.size(), 18u);
    EXPECT_EQ(mesh.Indices.size(), 48u);
    EXPECT_EQ(mesh.Vertices[0].Position, Vec2(0, -0.5f));
    EXPECT_EQ(mesh.Vertices[9].Position, Vec2(4, 0.5f));
    EXPECT_EQ(mesh.Vertices[17].Position, Vec2(10, 1.5f));
    EXPECT_FLOAT_EQ(mesh.Vertices[17].Tint.R, 8.f / 9);
    EXPECT_FLOAT_EQ(mesh.Vertices[17].Uv.X, 5 / 14.f);

    // Progress is shared equally between segments, not by length: 0.5 is the middle point at 4,
    // not 5.
    for (const auto& [progress, x] : {std::pair(0.f, 0.f), {0.5f, 4.f}, {0.75f, 7.f}, {1.f, 10.f}})
        EXPECT_EQ(SplineExtensions::GetPoint(Straight, progress), Vec2(x, 0));
}

TEST_F(Strips, TooShortOrTooLongAreLoggedAndEmpty) {
    // No points, one point, too many columns and no detail are each refused with one log entry.
    for (const auto& [spline, detail] : {std::pair(Spline(), 4), {Spline(1), 4}, {Straight, 8000}, {Straight, 0}}) {
        EXPECT_TRUE(GradientStripGeometry().Build(spline, detail).Vertices.empty());
        EXPECT_EQ(TakeLog("A strip needs"), 1);
    }
    EXPECT_EQ(GradientStripGeometry().Build(Straight, 7999).Vertices.size(), 2 * 15999u);
}

TEST_F(Strips, BoundsGrowButNeverShrink) {
    auto& shape = WorldObject::Create("Strip").AddComponent<SplineShapeRenderer>();
    shape.SetShape(Straight, GradientStripGeometry());
    auto& updater = shape.Object().AddComponent<SplineBoundsUpdater>();
    // Scaling the width of 10 by 3 gives 30, which must remain when the scaling drops to 1.
    for (const float scaling : {3.f, 1.f}) {
        updater.BoundsScaling = scaling;
        Step();
        EXPECT_EQ(shape.LocalBounds.Width(), 30);
    }
}

} // namespace
} // namespace pw
