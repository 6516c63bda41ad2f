/*
 * Checks what sprites, trails, particles and cameras do over simulated frames, judged by draw
 * lists, particle positions and the camera's place rather than by pixels. Make puts a component on
 * a new object, Drawn gathers the triangles within a fixed view, and the fixture's Step moves time
 * on. The expected numbers count on 60 frames a second. The camera tests film through one Camera
 * and its CameraBrain, which is updated by hand after each step.
 */
#include "Platform/Render/Cameras/Camera.h"
#include "Platform/Render/Cameras/CameraBrain.h"
#include "Platform/Render/Cameras/CameraExtensions.h"
#include "Platform/Render/Particles/ParticleAttractor.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Render/TrailRenderer.h"
#include "Platform/Scene/WorldObject.h"
#include "Tests/Support/EngineTest.h"

namespace pw {
namespace {

// The position is set before the component is added, so the component never sees its object
// anywhere else.
template <class T>
T& Make(Vec2 position = {}) {
    SceneObject& object = WorldObject::Create("Thing");
    object.SetPosition(position);
    return object.AddComponent<T>();
}

DrawList Drawn() {
    DrawList list;
    list.Begin({{-100, -100}, {100, 100}}, 1);
    Renderer::DrawAll(list);
    return list;
}

using Drawing = EngineTest;

// Two of the four sprites count: 2 quads of 6 indices make 12. The additive one at x 500 would
// need a batch of its own if it were not left out, and a different tint must not split the batch.
TEST_F(Drawing, LikeNeighboursShareABatchAndWhatIsOutOfViewCostsNothing) {
    Make<SpriteRenderer>();
    Make<SpriteRenderer>({500, 0}).Look.IsAdditive = true;
    Make<SpriteRenderer>({5, 0}).Tint = {1, 0, 0};
    Make<SpriteRenderer>().SetEnabled(false);
    const DrawList list = Drawn();
    ASSERT_EQ(list.Batches().size(), 1u);
    EXPECT_EQ(list.Batches()[0].IndexCount, 12u);
}

TEST_F(Drawing, ATrailCoversItsDurationAndDoesNotBridgeAGap) {
    auto& trail = Make<TrailRenderer>();
    const auto fly = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            trail.Object().SetPosition(trail.Object().Position() + Vec2(0.1f, 0));
            Step();
        }
    };
    // Measures from the first to the third corner of each triangle, and from the first vertex to
    // the last. The span is positive because the vertices start at the newest end, which is
    // furthest right.
    const auto longestTriangleAndSpan = [] {
        const DrawList list = Drawn();
        const auto vertices = list.VerticesOf(list.Batches().front());
        const auto indices = list.IndicesOf(list.Batches().front());
        float longest = 0;
        for (size_t i = 0; i < indices.size(); i += 3)
            longest = std::max(longest, Distance(vertices[indices[i]].Position, vertices[indices[i + 2]].Position));
        return std::pair(longest, vertices.front().Position.X - vertices.back().Position.X);
    };
    // 100 frames are 10 units, more than the trail keeps. At 0.1 units a frame it spans 6 units
    // for each second of its Duration.
    fly(100);
    EXPECT_NEAR(longestTriangleAndSpan().second, 0.1f * 60 * trail.Duration, 0.01f);

    // The trail is at x 10 when it jumps to 50, so a triangle across the gap would be about 40
    // units long, far over the limit of 2.
    trail.IsEmitting = false;
    trail.Object().SetPosition({50, 0});
    Step();
    trail.IsEmitting = true;
    fly(10);
    EXPECT_LT(longestTriangleAndSpan().first, 2);

    trail.IsEmitting = false;
    StepSeconds(0.6);
    EXPECT_EQ(trail.PositionCount(), 0u);
}

using Particles = EngineTest;

TEST_F(Particles, AOneShotEmitsItsBurstAndRateOnceWhateverTheStep) {
    for (const float step : {0.01f, 0.3f}) {
        auto& system = Make<ParticleSystem>();
        system.IsLooping = false;
        system.Burst = 5;
        system.RateOverTime = 10.5f;
        // The lifetime outlasts the loop, so the count below takes in all that were emitted: 5
        // from the burst and 10 from the rate, without the half particle that 10.5 leaves over.
        system.StartLifetime = 3;
        for (float time = 0; time < 2; time += step)
            system.Simulate(step);
        EXPECT_EQ(system.Particles.size(), 15u);
        EXPECT_FALSE(system.IsEmitting());
        system.Simulate(3);
        EXPECT_FALSE(system.IsPlaying());
    }
}

TEST_F(Particles, AMovingEmitterSpacesThemEvenlyAndAPauseHidesAJump) {
    auto& system = Make<ParticleSystem>();
    system.RateOverDistance = 1;
    // This step settles where the emitter starts. The 4.5 units that follow in a single frame then
    // give particles at x 1, 2, 3 and 4.
    Step();
    system.Object().SetPosition({4.5f, 0});
    Step();
    ASSERT_EQ(system.Particles.size(), 4u);
    for (size_t i = 0; i < 4; ++i)
        EXPECT_NEAR(system.Particles[i].Position.X, float(i + 1), 0.01f);

    // The way from 4.5 to 90 would add some 85 particles if it were counted after the pause.
    system.Pause();
    system.Object().SetPosition({90, 0});
    StepSeconds(2);
    system.Play();
    Step();
    EXPECT_EQ(system.Particles.size(), 4u);
}

TEST_F(Particles, AnAttractorBringsEachInAndReportsIt) {
    auto& system = Make<ParticleSystem>();
    system.StartSpeed = 5;
    system.Drag = 8;
    system.Emit(7);
    auto& attractor = Make<ParticleAttractor>({40, 10});
    attractor.System = &system;
    int arrivals = 0;
    attractor.Attracted.Subscribe(this, [&] { ++arrivals; });
    // The checks fall at 0.35, 0.95 and 1.15 seconds: still slowed near the start, then close to
    // the attractor, then all arrived.
    StepSeconds(0.35);
    EXPECT_LT(system.Particles[0].Position.Length(), 1);
    StepSeconds(0.6);
    EXPECT_LT(Distance(system.Particles[0].Position, {40, 10}), 8);
    StepSeconds(0.2);
    EXPECT_EQ(arrivals, 7);
}

class Cameras : public EngineTest {
protected:
    /// Returns the longest way that the camera moved in one frame.
    float Film(double seconds) {
        float longest = 0;
        for (int frame = 0; frame < seconds * 60; ++frame) {
            // Taken before the step, so that a move made by the step counts as well as one made by
            // the brain.
            const Vec2 before = View();
            Step();
            Brain.ManualUpdate();
            longest = std::max(longest, Distance(before, View()));
        }
        return longest;
    }
    Vec2 View() const { return Lens.Object().Position(); }

    // Lens has to be declared before Brain, which is added to its object.
    Camera& Lens = Make<Camera>();
    CameraBrain& Brain = Lens.Object().AddComponent<CameraBrain>();
};

TEST_F(Cameras, ABlendThatIsInterruptedCarriesOnWithoutAJump) {
    auto& first = Make<VirtualCamera>();
    auto& second = Make<VirtualCamera>({60, 0});
    Film(0.1);
    second.Priority = 1;
    Film(0.5);
    EXPECT_EQ(Brain.ActiveVirtualCamera(), &second);
    EXPECT_NEAR(View().X, 30, 2);

    // This cuts in half-way, at about x 30. Starting the way back from either camera's own place
    // would show as a jump of some 30 units in one frame.
    first.Priority = 2;
    EXPECT_LT(Film(1.1), 2);
    EXPECT_FALSE(Brain.IsBlending());
    EXPECT_EQ(View(), Vec2());
}

TEST_F(Cameras, AFollowerKeepsAFastTargetInViewButNeverLooksPastItsBounds) {
    auto& camera = Make<VirtualCamera>();
    camera.Damping = {5, 5};
    camera.Object().AddComponent<CameraConfiner>().Bounds = Rect{{-200, -200}, {200, 200}};
    SceneObject& target = WorldObject::Create("Target");
    camera.SetFollow(&target);
    Film(0.1);
    target.SetPosition({120, -90});
    Film(0.4);
    EXPECT_TRUE(Lens.VisibleArea().Contains(target.Position()));

    // The target is now far outside the bounds. The corner of the visible area, not the camera's
    // centre, has to stop at (200, 200).
    target.SetPosition({900, 900});
    Film(2);
    EXPECT_LT(Distance(Lens.VisibleArea().Max, {200, 200}), 0.01f);
    EXPECT_LT(Distance(Lens.ScreenToWorldPoint(Lens.WorldToScreenPoint({3, 4})), {3, 4}), 0.01f);
}

TEST_F(Cameras, AnImpulseShakesTheViewAndDiesAway) {
    Make<VirtualCamera>();
    Make<CameraImpulseSource>().GenerateImpulse();
    EXPECT_GT(Film(0.5), 0.1f);
    EXPECT_EQ(View(), Vec2());
}

} // namespace
} // namespace pw
