#include "Platform/Core/Files.h"
#include "Platform/Core/Json.h"
#include "Tests/Journeys/Support/NewPlayer.h"
#include "Tests/Journeys/Support/Ways.h"

#include <gmock/gmock.h>

namespace pw {
namespace {

using server::TestServer;
using testing::HasSubstr;
using testing::Not;

constexpr const char* InstallIdKey = "analytics_install_id";

Json Preferences(const DrivenGame& game) {
    return Json::parse(Files::Read(game.DataFolder() / "Preferences.json").value());
}

int Count(const TestServer& server, bool events) {
    server::Connection db = server.Connect();
    return std::get<0>(events ? db.SelectOne<int>("SELECT COUNT(*) FROM analytics_events").value()
                              : db.SelectOne<int>("SELECT COUNT(*) FROM analytics_batches").value());
}

/// Answers the age gate with `age`, and the name screen.
void StartAsANewPlayerOf(DrivenGame& game, int age) {
    // The slider is tapped in its middle, at 25, and has 16 units to a year.
    game.Do(fmt::format("tap AgeSlider\n drag AgeSlider {0} 0", (age - 25) * 16));
    ASSERT_EQ(game.Do("text AgeGatePopup/Age"), std::to_string(age));
    game.Do("tap ConfirmAgeButton\n tap NameInput/Input\n type Robin\n tap SubmitNameButton");
    WaitForLandingMenu(game);
}

/// A hole played, the menus gone through, more than a batch's time spent, and the app left: all that makes events,
/// and all that sends them.
void PlayAWhile(DrivenGame& game) {
    game.Do("tap SinglePlayerButton\n tap WorldSelectButton[0]\n tap CourseSelectButton[0]\n tap Hole1");
    FinishHole(game, "Courses/Meadow/FirstFlight/01");
    game.Do("tap ScoreBoard/Holes\n wait-for HoleSelect\n wait 35\n background\n wait 2\n foreground\n wait 2");
}

TEST(AnalyticsJourney, ForAPlayerUnderTheTrackingAgeNoAnalyticsRequestLeavesTheGame) {
    const TestServer server;
    DrivenGame game(WithServer(server));
    StartAsANewPlayerOf(game, 15);
    PlayAWhile(game);
    game.Restart();
    WaitForLandingMenu(game);
    game.Do("wait 35\n background\n wait 2\n foreground");

    EXPECT_EQ(Count(server, false), 0);
    // The install id is drawn when the client starts, before anything can be sent.
    EXPECT_FALSE(Preferences(game).contains(InstallIdKey));
    EXPECT_THAT(game.Log(), Not(HasSubstr("has not been initialized")));
}

TEST(AnalyticsJourney, TheEventsOfAPlayerOverTheTrackingAgeArriveUnderAnAnonymousInstallId) {
    const TestServer server;
    DrivenGame game(WithServer(server));
    StartAsANewPlayerOf(game, 16);
    game.Do("wait-log \"Analytics sends to\"");
    PlayAWhile(game);
    for (int tries = 0; tries < 20 && Count(server, true) == 0; ++tries)
        game.Do("wait 5");
    ASSERT_GT(Count(server, true), 0);

    const std::string installId = Preferences(game).at(InstallIdKey);
    const auto [accountId] = server.Connect().SelectOne<std::string>("SELECT id FROM accounts").value();
    EXPECT_NE(installId, accountId);
    EXPECT_THAT(server.Connect().Select<std::string>("SELECT DISTINCT install_id FROM analytics_batches"),
                testing::ElementsAre(std::tuple(installId)));
    const auto names = server.Connect().Select<std::string>("SELECT DISTINCT name FROM analytics_events");
    EXPECT_THAT(names, testing::Contains(std::tuple(std::string("PlayerCompletedLevel"))));
}

} // namespace
} // namespace pw
