/*
 * Writes a small set of courses as assets, launches the app's flow on them and plays holes through
 * the local player's input. The constructor prepares the options and the files, so a test changes
 * Options after it and before Launch. StartHole builds on Launch and ends once play has begun and
 * the screen transition is over. From there SteerForTheCup and HoleOut bring the bird into the
 * cup, one frame at a time.
 */
#include "Tests/Gameplay/Match/GameTest.h"

#include "Scripts/Gameplay/Simulation/Loop/SkimmoNetworkPlayer.h"
#include "Scripts/Infrastructure/Transitions/TransitionManager.h"

namespace pw {

namespace {

// Has to match the cup's x in Funnel, as SteerForTheCup picks its direction by it.
constexpr float CupX = 52;
constexpr auto Funnel = R"(
ground 0,30 10,30
ground 36,30! 40,30! 50,8! 54,8! 64,30! 100,30
tee 38
cup 52 green 2
)";

} // namespace

GameTest::GameTest() {
    // Options refers to the shared LaunchOptions::Current, so assigning the whole struct also
    // drops what an earlier test has set.
    Options = {.Port = 0};
    WriteAsset("Courses/Social.hole", Funnel);
    WriteAsset("Courses/Near/world.json", R"({"id": "Near", "index": 0, "name": "N", "courses": ["First", "Second"]})");
    WriteAsset("Courses/Far/world.json", R"({"id": "Far", "index": 1, "name": "F", "courses": ["Third"]})");
    WriteCourse("Near/First", "First", 3);
    WriteCourse("Near/Second", "Second", 1);
    WriteCourse("Far/Third", "Third", 1);
    WriteCourse("Training", "Training Grounds", 1);
    WorldObject::Create("Cover").AddComponent<TransitionManager>();
}

void GameTest::WriteCourse(const std::string& folder, const std::string& id, int holeCount) {
    Json course{{"id", id}, {"name", id}};
    for (int number = 1; number <= holeCount; ++number) {
        const std::string file = fmt::format("{0}.hole", number);
        WriteAsset("Courses/" + folder + "/" + file, Funnel);
        course["holes"].push_back({{"file", file}, {"pars", {1, 2, 3, 4}}});
    }
    WriteAsset("Courses/" + folder + "/course.json", DumpJson(course));
}

void GameTest::Launch() {
    _appFlow = &Instantiate<FSM_Machine>("App/AppFlow");
    Step();
}

void GameTest::StartHole(const std::string& levelKey) {
    Options.Hole = levelKey;
    Launch();
    // A failed ASSERT returns from this helper only, which is why callers wrap it in
    // ASSERT_NO_FATAL_FAILURE.
    ASSERT_TRUE(Reaches(ServerStateType::Play));
    ASSERT_TRUE(
        StepUntil([] { return !TransitionManager::IsWaitingForFadeOut() && !TransitionManager::IsTransitioning(); }));
}

const RoundResult& GameTest::LatestRound() {
    // Needs a finished round, since back() must not be called on an empty list.
    return Rules()->CurrentMatchResults().RoundResults.back().second;
}

bool GameTest::IsHome() const {
    const FSM_State* state = _appFlow->CurrentState();
    return state && TypeNameOf(*state) == "Home_State";
}

bool GameTest::Reaches(ServerStateType phase) {
    return StepUntil([phase] { return IsIn(phase); }, 60);
}

void GameTest::Flap(ControlDirection direction) {
    Game()->GetLocalNetworkPlayer()->OnPlayerFlapInput(direction, true);
    Game()->GetLocalNetworkPlayer()->OnPlayerFlapInput(direction, false);
}

void GameTest::SteerForTheCup() {
    // Any speed above 0.5 restarts the clock, so a flap comes only after more than a second of
    // near rest. The flap restarts it too, which spaces out the flaps of a bird that fails to
    // move. At x = 38 the bird is left of 52 and flaps right; after rolling past to 60 it flaps
    // left.
    const RigidBody2D& body = MyBird()->BirdRigidBody();
    if (body.Velocity().Length() > 0.5f)
        _lastMotionTime = Time::Realtime();
    if (Time::Realtime() - _lastMotionTime > 1 && MyBird()->IsStateFlagSet(GameState::ACTIVE)) {
        _lastMotionTime = Time::Realtime();
        Flap(body.Position().X < CupX ? ControlDirection::RIGHT : ControlDirection::LEFT);
    }
}

bool GameTest::HoleOut() {
    // The comma operator steers first and then yields the flag, so each check also plays the
    // frame.
    return StepUntil([this] { return SteerForTheCup(), MyBird()->IsStateFlagSet(GameState::FINISHED); }, 60);
}

} // namespace pw
