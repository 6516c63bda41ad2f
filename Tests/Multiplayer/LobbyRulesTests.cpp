/*
 * Tests how a Race round is scored and cut short, how the host's choice of course reaches
 * listeners and the loaded level, and how long the app may be out of focus before its lobby ends.
 * The Race fixture hosts a lobby, adds three birds and waits for play, keeping the birds in a
 * fixed order so that scores can be read by index. Time passes through stepped seconds, after
 * which the tests look at the state and at the latest round's results.
 */
#include "Platform/Core/Application.h"
#include "Scripts/DataManagement/Courses/LevelDatabase.h"
#include "Scripts/Framework/Session/SessionManager.h"
#include "Tests/Gameplay/Match/LobbyTest.h"

#include <gmock/gmock.h>

namespace pw {
namespace {

using enum ServerStateType;
using testing::ElementsAre;

class Race : public LobbyTest {
protected:
    void StartWithFourBirds() {
        ASSERT_NO_FATAL_FAILURE(HostLobby());
        // Index 0 is this player's own bird and 1 to 3 are the added ones. The indices in the
        // tests and the order of Scores rely on it.
        _birds = {MyBird(), &AddBird(), &AddBird(), &AddBird()};
        Lobby()->SetGameType(SkimmoGameType::Race);
        Details().MinRounds = 10;
        StartMatch();
        ASSERT_TRUE(Reaches(Play));
    }

    // The bird must have a result in the latest round, as the lookup is dereferenced at once.
    const BirdRoundResult& ResultOf(std::size_t bird) const {
        return *LatestRound().TryGetBirdResult(_birds[bird]->NetworkObjectId());
    }

    std::vector<int> Scores() const {
        return {ResultOf(0).RoundScore, ResultOf(1).RoundScore, ResultOf(2).RoundScore, ResultOf(3).RoundScore};
    }

    std::vector<SkimmoNetworkBird*> _birds;
};

TEST_F(Race, ArrivalsScoreInOrderUntilThePointsRunOut) {
    ASSERT_NO_FATAL_FAILURE(StartWithFourBirds());
    EXPECT_EQ(Rules()->CurrentMatchResults().GameType, SkimmoGameType::Race);
    FinishIn(AddBird(), 1);
    EXPECT_GT(Rules()->RoundTimeRemaining(), 40) << "A spectator starts no overtime.";

    // Birds 2, 0 and 3 arrive two seconds apart for 3, 2 and 1 points, and the last of them ends
    // the round. Bird 1 comes too late and gets nothing, so by index the scores read 2, 0, 3, 1.
    // Bird 0 is second, hence its time of 2 + 2 = 4 seconds.
    for (const std::size_t bird : {2, 0, 3}) {
        EXPECT_TRUE(IsIn(Play));
        StepSeconds(2);
        FinishIn(*_birds[bird], 9);
        EXPECT_THAT(LatestRound().RoundWinners, ElementsAre(_birds[2]->NetworkObjectId()));
    }
    EXPECT_TRUE(IsIn(RoundEnd));
    FinishIn(*_birds[1], 1);
    EXPECT_THAT(Scores(), ElementsAre(2, 0, 3, 1));
    EXPECT_NEAR(ResultOf(0).FinishTime, 4, 0.1);
    EXPECT_EQ(ResultOf(1).FinishTime, 0);
}

TEST_F(Race, TheFirstArrivalOnlyEverShortensTheRoundAndWithoutOneEveryBirdScores) {
    ASSERT_NO_FATAL_FAILURE(StartWithFourBirds());
    // An arrival after 5 seconds leaves 10 more, one after 40 leaves just 5. The state is checked
    // 0.2 seconds before and after that moment: 9.8 seconds on it is still Play, 0.4 later
    // RoundEnd.
    for (const auto& [arrival, left] : {std::pair(5, 10), std::pair(40, 5)}) {
        ASSERT_TRUE(Reaches(Play));
        StepSeconds(arrival);
        FinishIn(*_birds[1], 1);
        StepSeconds(left - 0.2);
        EXPECT_TRUE(IsIn(Play));
        StepSeconds(0.4);
        EXPECT_TRUE(IsIn(RoundEnd));
        EXPECT_THAT(Scores(), ElementsAre(0, 3, 0, 0));
    }

    ASSERT_TRUE(Reaches(Play) && Reaches(RoundEnd));
    EXPECT_THAT(Scores(), ElementsAre(3, 3, 3, 3));
    // Three rounds of 3 points: two as the sole arrival and one that everybody shared.
    EXPECT_EQ(ResultOf(1).TotalScore, 9);
}

using Hosting = LobbyTest;

TEST_F(Hosting, TheChosenCourseIsPublishedAndPlayedUntilRandomIsChosenAgain) {
    ASSERT_NO_FATAL_FAILURE(HostLobby());
    std::vector<std::string> published;
    Lobby()->MatchDetailsUpdatedEvent.Subscribe(
        this, [&](const SkimmoMatchDetails& details) { published.push_back(details.CourseID); });

    Lobby()->SetCourse(LevelDatabase::TryGetCourseLocation("Third"));
    EXPECT_THROW(Lobby()->SetCourse("Nowhere"), ArgumentException);
    Lobby()->OnRandomCourseSelectedEvent();
    EXPECT_EQ(Details().CourseSelectionType, SkimmoMatchDetails::SelectionType::Random);
    Lobby()->SetCourse(LevelDatabase::TryGetCourseLocation("Second"));
    Lobby()->SetMaxPlayers(3);
    Lobby()->SendCurrentFriendlyMatchDetailsRpc(std::nullopt, {{ServerClientId}});
    // The refused course leaves no entry. Setting the player limit and sending the details to the
    // server's own id add one entry between them, with the course unchanged.
    EXPECT_THAT(published, ElementsAre("Third", "random", "Second", "Second"));
    EXPECT_EQ(SessionManager::Singleton()->MatchDetailsPayload()["max_players"], 3);

    StartMatch();
    ASSERT_TRUE(Reaches(Play));
    EXPECT_EQ(Game()->CurrentLevelName, "Courses/Near/Second/1");
}

TEST_F(Hosting, OnlyHalfAMinuteInTheBackgroundEndsTheLobby) {
    ASSERT_NO_FATAL_FAILURE(HostLobby());
    const auto returnsAfter = [this](double seconds, bool hasLostFocus) {
        if (hasLostFocus)
            Application::FocusChanged.Raise(false);
        StepSeconds(seconds);
        Application::FocusChanged.Raise(true);
        Step(5);
        return !IsHome();
    };
    // The two lengths lie on either side of the half minute. The middle case raises no loss of
    // focus, so it shows that 31 seconds alone end nothing.
    EXPECT_TRUE(returnsAfter(29, true));
    EXPECT_TRUE(returnsAfter(31, false));
    EXPECT_FALSE(returnsAfter(31, true));
}

} // namespace
} // namespace pw
