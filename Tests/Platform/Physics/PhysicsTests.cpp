#include "Platform/Physics/Collider2D.h"
#include "Platform/Physics/Physics2D.h"
#include "Platform/Physics/RigidBody2D.h"
#include "Platform/Physics/Sensor2D.h"
#include "Platform/Scene/WorldObject.h"
#include "Tests/Support/EngineTest.h"

#include <bit>
#include <gmock/gmock.h>
#include <set>

namespace pw {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr float Tick = 0.025f;

/// A ball of radius 0.5 that writes down what it hears.
struct Ball : Component, IContactListener {
    RigidBody2D* Body = nullptr;
    CircleCollider2D* Circle = nullptr;
    std::vector<std::string> Heard;
    ContactPoint2D LastContact;
    Vec2 ZoneForce;

    std::vector<std::string> Take() { return std::exchange(Heard, {}); }
    /// The zones that it was in at the steps since it was last asked.
    std::set<std::string> TakeZonesIn() {
        std::set<std::string> zones;
        for (const std::string& what : Take()) {
            if (what.starts_with("in "))
                zones.insert(what.substr(3));
        }
        return zones;
    }

    void OnContactBegin(const Collision2D& collision) override { Note("begin ", collision); }
    void OnContactStay(const Collision2D& collision) override { Note("stay ", collision); }
    void OnContactEnd(Collider2D& other) override { Heard.push_back("end " + other.Name()); }
    void OnZoneEnter(Collider2D& other) override { Heard.push_back("enter " + other.Name()); }
    void OnZoneExit(Collider2D& other) override { Heard.push_back("exit " + other.Name()); }
    void OnZoneStay(Collider2D& other) override {
        Heard.push_back("in " + other.Name());
        Body->AddForce(ZoneForce);
    }

    void Note(const char* what, const Collision2D& collision) {
        Heard.push_back(what + collision.Collider.Name());
        LastContact = collision.Contacts.front();
    }
};

/// What was hit and where, to the bit.
std::string DescribeHit(const std::optional<RaycastHit2D>& hit) {
    return hit ? fmt::format("{} {:08x} {:08x} {:08x}", hit->Collider->Name(),
                             std::bit_cast<std::uint32_t>(hit->Point.X), std::bit_cast<std::uint32_t>(hit->Point.Y),
                             std::bit_cast<std::uint32_t>(hit->Distance))
               : std::string("nothing");
}

class Physics : public EngineTest {
protected:
    static Ball& MakeBall(Vec2 position, Vec2 velocity = {}) {
        WorldObject& object = WorldObject::Create("ball");
        object.SetPosition(position);
        Ball& ball = object.AddComponent<Ball>();
        ball.Body = &object.AddComponent<RigidBody2D>();
        ball.Circle = &object.AddComponent<CircleCollider2D>();
        ball.Body->SetContactListener(&ball);
        ball.Body->SetVelocity(velocity);
        return ball;
    }

    /// Level at y = 0, in edges one unit long.
    static EdgeCollider2D& MakeFloor() {
        EdgeChain chain;
        for (float x = 50; x >= -50; --x)
            chain.Points.push_back({x, 0});
        auto& floor = WorldObject::Create("floor").AddComponent<EdgeCollider2D>();
        floor.SetChains({chain});
        return floor;
    }

    static BoxCollider2D& MakeBox(const char* name, Vec2 centre, Vec2 size, bool isTrigger) {
        WorldObject& object = WorldObject::Create(name);
        object.SetPosition(centre);
        auto& box = object.AddComponent<BoxCollider2D>();
        box.SetSize(size);
        box.SetTrigger(isTrigger);
        return box;
    }

    static void Run(int steps) {
        while (steps-- > 0)
            Physics2D::Step(Tick);
    }
};

TEST_F(Physics, RollingAlongAChainIsOneContactWhoseNormalPointsAtTheBall) {
    MakeFloor();
    Ball& ball = MakeBall({0, 0.6f}, {8, 0});
    Run(60);
    EXPECT_GT(ball.Body->Position().X, 5);
    EXPECT_EQ(ball.Heard.front(), "begin floor");
    EXPECT_EQ(std::ranges::count(ball.Heard, "stay floor"), std::ssize(ball.Heard) - 1);
    EXPECT_NEAR(ball.LastContact.Normal.Y, 1, 0.01);
    EXPECT_EQ(ball.Object().Position(), ball.Body->Position());

    ball.Take();
    ball.Object().SetPosition({0, 10});
    Run(1);
    EXPECT_THAT(ball.Take(), ElementsAre("end floor"));
}

TEST_F(Physics, ABodyPutsItsObjectOnItselfAfterAStepWhateverItsParentsDid) {
    WorldObject& outer = WorldObject::Create("outer");
    WorldObject& inner = WorldObject::Create("inner");
    inner.SetParent(&outer);
    Ball& ball = MakeBall({0, 10});
    ball.Object().SetParent(&inner);
    // The body does not hear its own writes, but every other listener does.
    int heard = 0, steps = 0;
    ball.Object().TransformChanged.Subscribe(this, [&] { ++heard; });
    const auto expectOnBody = [&] {
        EXPECT_NEAR(Distance(ball.Object().Position(), ball.Body->Position()), 0, 1e-4);
        EXPECT_NEAR(ball.Object().Rotation(), ball.Body->Rotation(), 1e-4);
        EXPECT_GE(heard, steps);
    };
    Run(2);
    steps += 2;
    expectOnBody();
    // Moving a parent moves the object but not the body, which takes its object back at the next step.
    for (SceneObject* moved : {&outer, &inner}) {
        moved->SetLocalRotation(moved->LocalRotation() + 30);
        moved->SetLocalPosition(moved->LocalPosition() + Vec2(3, -1));
        Run(1);
        ++steps;
        expectOnBody();
    }
    inner.SetParent(nullptr);
    Run(1);
    ++steps;
    expectOnBody();
}

TEST_F(Physics, ABounceWithinOneStepIsHeard) {
    MakeFloor().SetMaterial({0, 1});
    Ball& ball = MakeBall({0.5f, 0.7f}, {0, -25});
    Run(1);
    EXPECT_THAT(ball.Take(), ElementsAre("begin floor", "end floor"));
    EXPECT_GT(ball.Body->Velocity().Y, 20);
}

TEST_F(Physics, ChainsAreOneSidedSegmentsTwoSidedAndBallsPassThroughEachOther) {
    MakeFloor();
    WorldObject::Create("gate").AddComponent<EdgeCollider2D>().SetSegment({20, 5}, {20, 40});
    Ball& riser = MakeBall({0, -3}, {0, 20});
    Ball& sitter = MakeBall({0, 3});
    sitter.Body->SetBodyType(BodyType2D::Kinematic);
    Ball& fromLeft = MakeBall({17, 30}, {10, 0});
    Ball& fromRight = MakeBall({23, 20}, {-10, 0});
    Run(20);
    EXPECT_GT(riser.Body->Position().Y, 5);
    EXPECT_THAT(sitter.Heard, IsEmpty());
    EXPECT_LT(fromLeft.Body->Position().X, 20);
    EXPECT_GT(fromRight.Body->Position().X, 20);
}

TEST_F(Physics, AZoneHoldsABallThroughAChangeOfTypeAndLetsGoWhenDestroyed) {
    BoxCollider2D& zone = MakeBox("zone", {}, {10, 10}, true);
    Ball& ball = MakeBall({}, {1, 0});
    ball.Body->SetMass(3);
    Run(1);
    EXPECT_THAT(ball.Take(), ElementsAre("enter zone", "in zone"));

    ball.Body->SetBodyType(BodyType2D::Kinematic);
    Run(1);
    EXPECT_THAT(ball.Take(), ElementsAre("in zone"));
    EXPECT_EQ(ball.Body->Velocity().X, 1);

    ball.Body->SetBodyType(BodyType2D::Dynamic);
    ball.Body->AddForce({3 / Tick, 0});
    Run(1);
    EXPECT_NEAR(ball.Body->Velocity().X, 2, 1e-4);

    ball.Take();
    zone.Object().DestroyImmediate();
    Run(1);
    EXPECT_THAT(ball.Take(), ElementsAre("exit zone"));
}

TEST_F(Physics, AResyncSendsZoneDifferencesAndOneForceButNoSolidBegins) {
    MakeFloor();
    MakeBox("old", {-20, 10}, {4, 4}, true);
    MakeBox("new", {20, 0}, {4, 4}, true);
    Ball& ball = MakeBall({-20, 10});
    ball.Circle->SetMaterial({0, 0});
    ball.ZoneForce = {1 / Tick, 0};
    Run(1);
    ball.Take();

    ball.Body->SetPosition({20.5f, 0.5f});
    ball.Body->SetVelocity({});
    Physics2D::Resync();
    EXPECT_THAT(ball.Take(), ElementsAre("exit old", "enter new", "in new"));
    Run(1);
    EXPECT_THAT(ball.Take(), ElementsAre("stay floor", "in new"));
    EXPECT_NEAR(ball.Body->Velocity().X, 1, 1e-4);
}

TEST_F(Physics, ANewMaterialAppliesToALiveContact) {
    MakeFloor();
    Ball& ball = MakeBall({0.2f, 0.5f}, {1, 0});
    ball.Circle->SetMaterial({0, 0});
    Run(3);
    EXPECT_NEAR(ball.Body->Velocity().X, 1, 1e-4);
    ball.Circle->SetMaterial({1, 0});
    Run(1);
    EXPECT_LT(ball.Body->Velocity().X, 0.95f);
}

TEST_F(Physics, AKinematicMoveCarriesABallEndsExactlyAndTeleportsWhenFar) {
    BoxCollider2D& lift = MakeBox("lift", {0, 0}, {6, 1}, false);
    auto& body = lift.Object().AddComponent<RigidBody2D>();
    body.SetBodyType(BodyType2D::Kinematic);
    Ball& ball = MakeBall({0, 1.01f});
    for (int i = 1; i <= 40; ++i) {
        body.MovePosition({0, 0.1f * i});
        Run(1);
        ASSERT_EQ(body.Position(), Vec2(0, 0.1f * i));
    }
    EXPECT_NEAR(ball.Body->Position().Y, 5, 0.1);

    body.MovePosition({30, 4});
    body.MoveRotation(120);
    Run(2);
    EXPECT_EQ(lift.Object().Position(), Vec2(30, 4));
    EXPECT_EQ(lift.Object().Rotation(), 120);
    EXPECT_NEAR(ball.Body->Position().X, 0, 0.01);
}

TEST_F(Physics, ARayStopsAtTheFirstSolidAndAtOnceInsideOne) {
    MakeBox("zone", {5, 0}, {2, 2}, true);
    MakeBox("far", {20, 0}, {2, 2}, false);
    BoxCollider2D& near = MakeBox("near", {10, 0}, {2, 2}, false);

    const auto hit = Physics2D::Raycast({0, 0}, {1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->Collider, &near);
    EXPECT_NEAR(hit->Distance, 9, 1e-3);
    EXPECT_EQ(Physics2D::Raycast({10, 0}, {1, 0}).value().Distance, 0);
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {0, 1}));
}

// A ray from inside solids hits the last of them that a walk of the tree meets, as a look around its origin finds them;
// the walk along the ray finds them too, in its own order, which must come to the same.
TEST_F(Physics, ARayFromInsideOverlappingSolidsHitsTheLastThatALookAroundItsOriginFinds) {
    for (int i = 0; i < 5; ++i) {
        const auto offset = static_cast<float>(i);
        MakeBox(("box" + std::to_string(i)).c_str(), {0.3f * offset, 0.2f * static_cast<float>(i % 2)}, {2, 2}, false);
    }
    MakeBox("zone", {0.5f, 0}, {4, 4}, true);
    std::vector<Overlap2D> around;
    for (const Vec2 origin : {Vec2{0.25f, 0.1f}, Vec2{0.6f, 0}, Vec2{1.1f, 0.3f}}) {
        Physics2D::OverlapCircle(origin, 0.001f, around);
        std::erase_if(around, [](const Overlap2D& overlap) { return overlap.Collider->IsTrigger(); });
        ASSERT_GE(around.size(), 3u);
        for (const Vec2 direction : {Vec2{1, 0}, Vec2{0, -1}, Vec2{-0.6f, 0.8f}}) {
            const auto hit = Physics2D::Raycast(origin, direction);
            ASSERT_TRUE(hit);
            EXPECT_EQ(hit->Collider->Name(), around.back().Collider->Name());
            EXPECT_EQ(hit->Distance, 0);
        }
    }
}

TEST_F(Physics, ASensorHearsSolidsAndZonesButNoBalls) {
    MakeFloor();
    MakeBox("zone", {10, 5}, {2, 2}, true);
    MakeBall({0, 1});
    Sensor2D sensor(1);
    std::vector<std::string> heard;
    sensor.Entered.Subscribe(this, [&](Collider2D& other, const ContactPoint2D&) { heard.push_back(other.Name()); });
    sensor.Exited.Subscribe(this, [&](Collider2D& other) { heard.push_back("not " + other.Name()); });
    for (const Vec2 point : {Vec2{0, 5}, Vec2{0, 0.9f}, Vec2{3, 0.9f}, Vec2{10, 5}})
        sensor.MoveTo(point);
    EXPECT_THAT(heard, ElementsAre("floor", "not floor", "zone"));
}

TEST_F(Physics, ABodyThatWasCarriedAboutUnwatchedIsThereWhenSomethingComesForIt) {
    BoxCollider2D& box = MakeBox("lift", {0, 0}, {20, 1}, false);
    auto& lift = box.Object().AddComponent<RigidBody2D>();
    box.SetSize({20, 2});
    lift.SetBodyType(BodyType2D::Kinematic);
    const auto carry = [&](int steps) {
        for (int step = 0; step < steps; ++step) {
            lift.MovePosition(lift.Position() + Vec2(0, 0.25f));
            Physics2D::Step(Tick);
        }
    };

    carry(40);
    EXPECT_NEAR(Physics2D::Raycast({9, 100}, {0, -1}).value().Point.Y, 11, 0.02f);
    Ball& ball = MakeBall({9, 60});
    carry(100);
    EXPECT_THAT(ball.Heard, testing::Contains("begin lift"));
    EXPECT_GT(ball.Body->Position().Y, lift.Position().Y);
}

// A held ball that keeps still does not look around it afresh each step, and must still hear what is carried to it and
// away from it.
TEST_F(Physics, AHeldBallHearsAZoneCarriedOverItAndTheEndOfALiftCarriedFromUnderIt) {
    const auto carrier = [](BoxCollider2D& box) -> RigidBody2D& {
        auto& body = box.Object().AddComponent<RigidBody2D>();
        body.SetBodyType(BodyType2D::Kinematic);
        return body;
    };
    RigidBody2D& zone = carrier(MakeBox("zone", {-8, 0.5f}, {2, 2}, true));
    RigidBody2D& lift = carrier(MakeBox("lift", {0, -0.5f}, {4, 1}, false));
    Ball& ball = MakeBall({0, 0.5f});
    ball.Body->SetBodyType(BodyType2D::Kinematic);
    Run(10);
    EXPECT_THAT(ball.Take(), IsEmpty());

    // Moved by its speed alone, the zone is never put aside and never settles on a target.
    zone.SetVelocity({10, 0});
    Run(64);
    std::vector<std::string> heard = ball.Take();
    ASSERT_GE(heard.size(), 3u);
    EXPECT_EQ(heard.front(), "enter zone");
    EXPECT_EQ(heard.back(), "exit zone");
    EXPECT_EQ(std::ranges::count(heard, "in zone"), std::ssize(heard) - 2);

    for (int step = 1; step <= 20; ++step) {
        lift.MovePosition({0.25f * static_cast<float>(step), -0.5f});
        Run(1);
    }
    EXPECT_THAT(ball.Take(), ElementsAre("end lift"));
}

// A held ball looks around afresh only when it has left the box of its last look or something has moved near it:
// carried a little at a time past a row of zones, it must be in each one at the steps at which a fresh look finds it.
TEST_F(Physics, AHeldBallCarriedALittleAtATimeIsInTheZonesThatAFreshLookFinds) {
    for (int i = 0; i < 8; ++i) {
        const float x = 1.3f * static_cast<float>(i) + 0.07f * static_cast<float>(i * i);
        MakeBox(("zone" + std::to_string(i)).c_str(), {x, 0.5f + 0.3f * static_cast<float>(i % 4)}, {0.3f, 0.3f}, true);
    }
    Ball& ball = MakeBall({-2, 0.5f});
    ball.Body->SetBodyType(BodyType2D::Kinematic);
    std::vector<Overlap2D> found;
    int stepsInAZone = 0;
    for (int step = 0; step < 500; ++step) {
        ball.Body->SetPosition(ball.Body->Position() + Vec2(0.03f, 0.001f));
        ball.Take();
        Run(1);
        const std::set<std::string> heard = ball.TakeZonesIn();
        std::set<std::string> fresh;
        Physics2D::OverlapCircle(ball.Body->Position(), 0.5f, found);
        for (const Overlap2D& overlap : found)
            fresh.insert(overlap.Collider->Name());
        ASSERT_EQ(heard, fresh) << "at step " << step;
        stepsInAZone += !fresh.empty();
    }
    EXPECT_GT(stepsInAZone, 100);
}

// A held ball keeps what its last look around it met until a shape near it is put into the tree: one placed on it
// between steps, which no step has yet told it of, one carried past that is put aside and brought back, and one that
// is destroyed must be heard as a fresh look finds them, in a step and in a resync between steps.
TEST_F(Physics, AHeldBallIsInTheZonesThatAFreshLookFindsWhateverIsPlacedPutAsideOrDestroyedNearIt) {
    const auto carrier = [](const char* name, Vec2 centre) -> RigidBody2D& {
        auto& body = MakeBox(name, centre, {0.6f, 0.6f}, true).Object().AddComponent<RigidBody2D>();
        body.SetBodyType(BodyType2D::Kinematic);
        return body;
    };
    RigidBody2D& placed = carrier("placed", {-10, 0});
    RigidBody2D& passer = carrier("passer", {0, 4});
    BoxCollider2D& doomed = MakeBox("doomed", {-0.6f, 0.5f}, {0.4f, 0.4f}, true);
    Ball& ball = MakeBall({0, 0.5f});
    ball.Body->SetBodyType(BodyType2D::Kinematic);

    std::vector<Overlap2D> found;
    const auto fresh = [&] {
        std::set<std::string> zones;
        Physics2D::OverlapCircle(ball.Body->Position(), 0.5f, found);
        for (const Overlap2D& overlap : found)
            zones.insert(overlap.Collider->Name());
        return zones;
    };
    const Vec2 spots[] = {{-10, 0}, {0.3f, 0.6f}, {-0.95f, 0.5f}, {0.2f, 1.45f}, {0.9f, 0.9f}};
    std::set<std::string> everIn;
    for (int step = 1; step <= 400; ++step) {
        // Lingers just beyond the ball, where its last look met it but nothing brings it back.
        passer.MovePosition({0, 2.1f + 1.4f * std::sin(0.025f * static_cast<float>(step))});
        Run(1);
        std::set<std::string> heard = ball.TakeZonesIn();
        ASSERT_EQ(heard, fresh()) << "step " << step;
        everIn.insert(heard.begin(), heard.end());
        if (step % 3 == 0) {
            placed.SetPosition(spots[(step / 3) % std::size(spots)]);
            Physics2D::Resync();
            heard = ball.TakeZonesIn();
            ASSERT_EQ(heard, fresh()) << "resync after step " << step;
            everIn.insert(heard.begin(), heard.end());
        }
        if (step == 200)
            doomed.Object().DestroyImmediate();
    }
    EXPECT_THAT(everIn, testing::IsSupersetOf({"placed", "passer", "doomed"}));
}

// What a held ball touches is taken from what its last look met, put in the order in which a walk of the tree meets
// it, as the tree is sorted anew around it by a comb carried close by: the ends of its touches must come in the order
// in which a fresh look finds them.
TEST_F(Physics, AHeldBallHearsTheEndsOfItsTouchesInTheOrderOfAFreshLookWhileTheTreeChangesAroundIt) {
    EdgeChain teeth;
    for (float x = -4; x <= 4; x += 0.25f)
        teeth.Points.push_back({x, std::fmod(x + 4, 0.5f) < 0.25f ? 0.0f : 0.3f});
    WorldObject& comb = WorldObject::Create("comb");
    comb.AddComponent<EdgeCollider2D>().SetChains({teeth});
    auto& combCarrier = comb.AddComponent<RigidBody2D>();
    combCarrier.SetBodyType(BodyType2D::Kinematic);
    const Vec2 touching[] = {{0.6f, 0.5f}, {-0.6f, 0.5f}, {0, 1.1f}, {0, -0.1f}, {0.45f, 0.95f}};
    std::vector<RigidBody2D*> blocks;
    for (int i = 0; i < std::ssize(touching); ++i) {
        const std::string name = "block" + std::to_string(i);
        auto& body = MakeBox(name.c_str(), {20 + 3 * static_cast<float>(i), 20}, {0.3f, 0.3f}, false)
                         .Object()
                         .AddComponent<RigidBody2D>();
        body.SetBodyType(BodyType2D::Kinematic);
        blocks.push_back(&body);
    }
    Ball& ball = MakeBall({0, 0.5f});
    ball.Body->SetBodyType(BodyType2D::Kinematic);

    std::vector<Overlap2D> found;
    int step = 0;
    const auto runCarryingTheComb = [&] {
        combCarrier.MovePosition({3 * std::sin(0.2f * static_cast<float>(++step)), 2.2f});
        Run(1);
    };
    std::set<std::vector<std::string>> orders;
    for (int trial = 0; trial < 24; ++trial) {
        for (int i = 0; i < std::ssize(blocks); ++i)
            blocks[i]->SetPosition((trial + i) % 3 == 0 ? Vec2(20 + 3 * static_cast<float>(i), 20) : touching[i]);
        for (int steps = 0; steps < 4; ++steps)
            runCarryingTheComb();
        std::vector<std::string> fresh;
        Physics2D::OverlapCircle(ball.Body->Position(), 0.5f, found);
        for (const Overlap2D& overlap : found)
            fresh.push_back("end " + overlap.Collider->Name());
        ball.Take();
        for (int i = 0; i < std::ssize(blocks); ++i)
            blocks[i]->SetPosition({20 + 3 * static_cast<float>(i), 20});
        runCarryingTheComb();
        ASSERT_EQ(ball.Take(), fresh) << "trial " << trial;
        orders.insert(fresh);
    }
    EXPECT_GE(orders.size(), 3u);
}

// A ball in flight takes the zones from a list that is kept from step to step, whose boxes are read again only for
// the zones that move: a zone carried to it from afar, where it was put aside, and one moved by its speed must be
// there at the steps at which a fresh look finds them, as must those that stand.
TEST_F(Physics, ABallOnTheGroundIsInTheZonesThatAFreshLookFindsAsTheyAreCarriedPastIt) {
    MakeFloor();
    const auto carrier = [](BoxCollider2D& box) -> RigidBody2D& {
        auto& body = box.Object().AddComponent<RigidBody2D>();
        body.SetBodyType(BodyType2D::Kinematic);
        return body;
    };
    RigidBody2D& carried = carrier(MakeBox("zone carried", {-20, 0.5f}, {2, 2}, true));
    RigidBody2D& sped = carrier(MakeBox("zone sped", {14, 1}, {1, 1}, true));
    MakeBox("zone standing", {0.8f, 0.5f}, {1, 1}, true);
    Ball& ball = MakeBall({0, 0.5f});
    std::vector<Overlap2D> found;
    std::set<std::string> everHeard;
    for (int step = 1; step <= 200; ++step) {
        carried.MovePosition({-20 + 0.2f * static_cast<float>(step), 0.5f});
        if (step == 60)
            sped.SetVelocity({-8, 0});
        ball.Take();
        Run(1);
        const std::set<std::string> heard = ball.TakeZonesIn();
        std::set<std::string> fresh;
        Physics2D::OverlapCircle(ball.Body->Position(), 0.5f, found);
        for (const Overlap2D& overlap : found) {
            if (overlap.Collider->Name().starts_with("zone"))
                fresh.insert(overlap.Collider->Name());
        }
        ASSERT_EQ(heard, fresh) << "at step " << step;
        everHeard.insert(heard.begin(), heard.end());
    }
    EXPECT_THAT(everHeard, ElementsAre("zone carried", "zone sped", "zone standing"));
}

TEST_F(Physics, ABallHearsWhatAnotherBallsListenerPutOnItInTheSameStep) {
    MakeFloor();
    BoxCollider2D& box = MakeBox("box", {0, 50}, {2, 2}, false);
    auto& carrier = box.Object().AddComponent<RigidBody2D>();
    carrier.SetBodyType(BodyType2D::Kinematic);
    struct Mover : Ball {
        RigidBody2D* Carrier = nullptr;
        Vec2 Target;
        void OnContactBegin(const Collision2D& collision) override {
            Ball::OnContactBegin(collision);
            Carrier->SetPosition(Target);
        }
    };
    WorldObject& object = WorldObject::Create("mover");
    object.SetPosition({-20, 0.6f});
    Mover& mover = object.AddComponent<Mover>();
    mover.Body = &object.AddComponent<RigidBody2D>();
    mover.Circle = &object.AddComponent<CircleCollider2D>();
    mover.Body->SetContactListener(&mover);
    mover.Body->SetVelocity({0, -5});
    mover.Carrier = &carrier;
    Ball& flyer = MakeBall({20, 30}, {1, 0});
    mover.Target = flyer.Body->Position() + Vec2(0, 1.2f);
    Run(1);
    EXPECT_THAT(mover.Heard, ElementsAre("begin floor"));
    EXPECT_THAT(flyer.Heard, ElementsAre("begin box"));
}

// A moving chain makes its own contacts with balls that lie still, many at once, and the order in which contacts are
// made decides the last bit of a crowd's pushing: the crowd must end where it always has.
TEST_F(Physics, ACrowdOfBallsSweptByAMovingChainEndsExactlyWhereItAlwaysHas) {
    MakeFloor();
    EdgeChain comb;
    for (float x = -8; x <= 8; x += 0.25f)
        comb.Points.push_back({x, std::fmod(x + 8, 1.0f) < 0.5f ? 0.0f : 0.4f});
    WorldObject& sweeper = WorldObject::Create("sweeper");
    sweeper.SetPosition({-12, 2});
    sweeper.AddComponent<EdgeCollider2D>().SetChains({comb});
    auto& carrier = sweeper.AddComponent<RigidBody2D>();
    carrier.SetBodyType(BodyType2D::Kinematic);

    std::vector<RigidBody2D*> crowd;
    for (int i = 0; i < 24; ++i) {
        WorldObject& object = WorldObject::Create("ball");
        object.SetPosition({static_cast<float>(i % 8) * 1.01f - 4, 0.5f + static_cast<float>(i / 8) * 1.01f});
        crowd.push_back(&object.AddComponent<RigidBody2D>());
        object.AddComponent<CircleCollider2D>();
    }

    std::uint64_t hash = 0xcbf29ce484222325u;
    const auto fold = [&](float value) { hash = (hash ^ std::bit_cast<std::uint32_t>(value)) * 0x100000001b3u; };
    for (int step = 1; step <= 240; ++step) {
        carrier.MovePosition({-12 + 0.1f * static_cast<float>(step), 2 + std::sin(0.1f * static_cast<float>(step))});
        carrier.MoveRotation(10 * std::sin(0.05f * static_cast<float>(step)));
        Run(1);
        for (const RigidBody2D* ball : crowd) {
            fold(ball->Position().X);
            fold(ball->Position().Y);
            fold(ball->Rotation());
        }
    }
    EXPECT_EQ(fmt::format("{:016x}", hash), "853af6a7c1391cc8");
}

// A ray cast again and again keeps what it met and walks the tree only when something may have come near it: here a
// carried comb crosses it, balls fall through it or are put into it, a box is taken away in front of it, and a lift
// that goes unwatched between casts is parked and brought back, while the ray that remembers and the one that does
// not must agree.
TEST_F(Physics, ARememberedRayHitsWhatAFreshOneDoesWhateverCrossesIt) {
    MakeFloor();
    MakeBox("wall", {30, 5}, {1, 10}, false);
    MakeBox("zone", {-5, 2}, {2, 2}, true);
    BoxCollider2D& door = MakeBox("door", {24, 2}, {1, 3}, false);
    EdgeChain comb;
    for (float x = -3; x <= 3; x += 0.5f)
        comb.Points.push_back({x, std::fmod(x + 3, 1.0f) < 0.5f ? 0.0f : 0.3f});
    WorldObject& sweeper = WorldObject::Create("comb");
    sweeper.AddComponent<EdgeCollider2D>().SetChains({comb});
    auto& carrier = sweeper.AddComponent<RigidBody2D>();
    carrier.SetBodyType(BodyType2D::Kinematic);
    BoxCollider2D& liftBox = MakeBox("lift", {16, 6}, {2, 0.5f}, false);
    auto& lift = liftBox.Object().AddComponent<RigidBody2D>();
    lift.SetBodyType(BodyType2D::Kinematic);
    std::vector<Ball*> balls;
    for (int i = 0; i < 6; ++i)
        balls.push_back(&MakeBall({-8 + 5 * static_cast<float>(i), 4 + static_cast<float>(i)}, {0.5f, 0}));

    const auto describe = DescribeHit;
    RaycastMemo along, fromInside;
    std::set<std::string> stoppers;
    std::string last;
    for (int step = 1; step <= 300; ++step) {
        const float time = 0.05f * static_cast<float>(step);
        carrier.MovePosition({8 * std::sin(0.3f * time), 1.5f + 1.2f * std::sin(time)});
        carrier.MoveRotation(15 * std::sin(0.7f * time));
        // Far from everything but the ray for long stretches, so that it is parked and brought back.
        lift.MovePosition({16, 5 + 4 * std::sin(0.9f * time)});
        // Taken away while the ray stops at it.
        if (step > 150 && last == "door" && !stoppers.contains("gone")) {
            door.Object().DestroyImmediate();
            stoppers.insert("gone");
        }
        Run(1);
        // Put into the ray between steps, where no step has yet sorted it into the tree.
        if (step % 37 == 0)
            balls[0]->Body->SetPosition({static_cast<float>(step % 20) - 10, 1.5f});
        if (step % 45 == 0)
            lift.SetPosition({-15, 1.5f});
        for (int cast = 0; cast < 2; ++cast) {
            const std::string remembered = describe(Physics2D::Raycast(along, {-20, 1.5f}, {1, 0}));
            ASSERT_EQ(remembered, describe(Physics2D::Raycast({-20, 1.5f}, {1, 0}))) << "step " << step;
            last = remembered.substr(0, remembered.find(' '));
            stoppers.insert(last);
            ASSERT_EQ(describe(Physics2D::Raycast(fromInside, {-5, 2}, {0, -1})),
                      describe(Physics2D::Raycast({-5, 2}, {0, -1})))
                << "step " << step;
        }
    }
    EXPECT_THAT(stoppers, testing::IsSupersetOf({"comb", "ball", "door", "gone", "lift", "wall"}));
}

TEST_F(Physics, ADriftingRayLooksAfreshWhenItsOriginOrItsHitLeavesTheShapesNearItsLastOne) {
    MakeFloor();
    BoxCollider2D& target = MakeBox("target", {0, 2}, {1, 4}, false);
    auto& mover = target.Object().AddComponent<RigidBody2D>();
    mover.SetBodyType(BodyType2D::Kinematic);
    // It rises past the target's foot, near the beam, and crosses the beam far beyond the target.
    WorldObject::Create("plank").AddComponent<EdgeCollider2D>().SetChains({EdgeChain{{{-1, 0.05f}, {30, 3.05f}}}});
    // Hidden behind the target, and behind the beam's origin.
    MakeBox("post", {5, 1}, {0.4f, 0.4f}, false);
    MakeBox("peg", {-23, 1}, {0.4f, 0.4f}, false);
    Run(1);

    RaycastMemo memo;
    const auto cast = [&](Vec2 origin) {
        const std::string remembered = DescribeHit(Physics2D::Raycast(memo, origin, {1, 0}));
        EXPECT_EQ(remembered, DescribeHit(Physics2D::Raycast(origin, {1, 0}))) << origin.X << ", " << origin.Y;
        return remembered.substr(0, remembered.find(' '));
    };
    // Drifting a little, so that it keeps the shapes near it.
    const auto drift = [&](float height) {
        for (const float y : {height, height + 0.01f, height + 0.01f})
            EXPECT_EQ(cast({-20, y}), "target");
    };
    drift(1);
    // The same line from farther back, with the hit where it was.
    EXPECT_EQ(cast({-26, 1.01f}), "peg");
    drift(1.02f);
    mover.SetPosition({0, 20});
    // The same ray, now hitting a shape that it kept, far beyond what lay near it.
    EXPECT_EQ(cast({-20, 1.03f}), "post");
}

TEST_F(Physics, ADriftingRayHitsWhatAFreshOneDoesAsItSweepsOntoThingsAndJumpsBack) {
    MakeFloor();
    MakeBox("wall", {30, 5}, {1, 10}, false);
    // Just below and just above where the beam starts, and beside its origin: it meets them only once it has drifted.
    MakeBox("step", {0, 0.7f}, {4, 1.4f}, false);
    MakeBox("lintel", {12, 3.6f}, {4, 1}, false);
    MakeBox("peg", {-23, 2.2f}, {0.4f, 0.4f}, false);
    EdgeChain comb;
    for (float y = -1; y <= 1; y += 0.5f)
        comb.Points.push_back({std::fmod(y + 1, 1.0f) < 0.5f ? 0.0f : 0.3f, y});
    WorldObject& sweeper = WorldObject::Create("comb");
    sweeper.AddComponent<EdgeCollider2D>().SetChains({comb});
    auto& carrier = sweeper.AddComponent<RigidBody2D>();
    carrier.SetBodyType(BodyType2D::Kinematic);
    std::vector<Ball*> balls;
    for (int i = 0; i < 4; ++i)
        balls.push_back(&MakeBall({-6 + 6 * static_cast<float>(i), 5 + static_cast<float>(i)}, {0.5f, 0}));

    RaycastMemo drifting;
    std::set<std::string> stoppers;
    for (int step = 1; step <= 400; ++step) {
        const float time = 0.05f * static_cast<float>(step);
        carrier.MovePosition({20 + 3 * std::sin(0.4f * time), 2.5f + 3 * std::sin(time)});
        Run(1);
        // It drifts by a few hundredths of a unit a cast, as a beam on moving ground does, and now and then its origin
        // or its angle jumps back to where it was long before, as after a rollback.
        const auto at = [&](bool jumps) { return static_cast<float>(jumps ? step - 60 : step); };
        const float shift = at(step % 89 < 5), turn = at(step % 97 < 7);
        const Vec2 origin(-20 + 4 * std::sin(0.02f * shift), 2.2f + 0.9f * std::sin(0.03f * shift));
        const float angle = 0.08f * std::sin(0.011f * turn);
        const Vec2 direction(std::cos(angle), std::sin(angle));
        // Put into the beam's sweep between steps, where no step has yet sorted it into the tree.
        if (step % 41 == 0)
            balls[0]->Body->SetPosition(origin + Vec2(8, 0.7f));
        for (int cast = 0; cast < 2; ++cast) {
            const std::string remembered = DescribeHit(Physics2D::Raycast(drifting, origin, direction));
            ASSERT_EQ(remembered, DescribeHit(Physics2D::Raycast(origin, direction))) << "step " << step;
            stoppers.insert(remembered.substr(0, remembered.find(' ')));
        }
    }
    EXPECT_THAT(stoppers, testing::IsSupersetOf({"step", "lintel", "peg", "comb", "ball", "wall"}));
}

} // namespace
} // namespace pw
