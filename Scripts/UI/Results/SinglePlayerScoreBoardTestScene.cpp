/*
 * Runs the results board without a match, on invented progress. Entering the ready state sets a
 * flag that the routine started in OnStarted polls; the routine then fills the mock details, gives
 * them to the board as the state before play, records a gold score and ends the round by hand. The
 * board's OnPlay and OnRoundEnd are thus called in the order in which a real match would reach
 * them.
 */
#include "Scripts/UI/Results/SinglePlayerScoreBoardTestScene.h"

#include "Scripts/DataManagement/Courses/LevelDatabase.h"
#include "Scripts/DataManagement/Match/SkimmoMatchDetails.h"
#include "Scripts/UI/Results/SkimmoSinglePlayerScoreBoardPanel.h"

namespace pw {

PW_QML_TYPE(SinglePlayerScoreBoardTestScene)

namespace {

using TestScene = SinglePlayerScoreBoardTestScene;

constexpr ObjectId MockBirdId = 0;

SkimmoMatchResult MockResult(int flaps) {
    RoundResult round{.Round = 0, .RoundWinners = {MockBirdId}};
    round.BirdResults[MockBirdId] = {
        .NetworkId = MockBirdId, .FlapCount = flaps, .FinishTime = 30, .DidFindGhostHole = true};
    SkimmoMatchResult result;
    result.RoundResults[round.Round] = round;
    return result;
}

} // namespace

// None has no par of its own, so it is put 5 flaps past bronze: a bronze par of 12 gives 17.
int TestScene::GetFlapsForStarRank(const Hole& hole, SkimmoStarRankType rank) {
    const ParValues& pars = hole.LowestFlapsModePars;
    return rank == SkimmoStarRankType::None ? pars.Bronze + 5 : pars.Of(rank);
}

void TestScene::OnCreated() {
    _readyState->EnterStateEvent.Subscribe(this, [this] { OnInitializationCompleted(); });
}

Routine TestScene::PresentRoutine() {
    const Ref board = Object().GetComponentInChildren<SkimmoSinglePlayerScoreBoardPanel>(true);
    while (!_isReady)
        co_await NextFrame();
    co_await Delay(0.1);

    const Course* course = LevelDatabase::TryGetCourse(_courseId);
    if (!course)
        throw ArgumentException("There is no course '" + _courseId + "'.");
    const Hole& hole = course->Holes.at(0);
    SetUpProgress(*course, hole);
    board->OnPlay(&_mockPlayerDetails, &hole);

    const int flaps = GetFlapsForStarRank(hole, SkimmoStarRankType::Gold);
    // The board listens for course ranks only between OnPlay and OnRoundEnd, so the score must be
    // recorded between those two calls.
    _mockPlayerDetails.SetFlapsForCourseAndHole(course->CourseID, hole, flaps, true);
    co_await NextFrame();
    const auto details = SkimmoMatchDetails::CreateSinglePlayerMatchDetails(hole, SkimmoGameType::LowestFlaps);
    const SkimmoMatchResult result = MockResult(flaps);
    board->OnRoundEnd(&details, &result, &hole, &_mockPlayerDetails, MockBirdId);
}

/// One gold star short of a gold course.
void TestScene::SetUpProgress(const Course& course, const Hole& testHole) {
    for (const Hole& hole : course.Holes) {
        // Holes are told apart by address, so testHole has to be an element of course.Holes; with
        // a copy, every hole would get gold.
        const auto rank = &hole == &testHole ? SkimmoStarRankType::Silver : SkimmoStarRankType::Gold;
        _mockPlayerDetails.OverwriteFlapsForCourseAndHoleRaw(course.CourseID, hole, GetFlapsForStarRank(hole, rank),
                                                             false);
    }
}

} // namespace pw

#include "moc_SinglePlayerScoreBoardTestScene.cpp"
