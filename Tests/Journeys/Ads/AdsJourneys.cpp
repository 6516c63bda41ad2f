/*
 * Drives the game by scripted commands against a test server whose assets lie in a temporary
 * folder, and checks what a player meets of ads and of the values the server hands out. The
 * fixture writes the remote config before the server starts, and a test can rewrite it while the
 * server is stopped.
 */
#include "Tests/Journeys/Support/NewPlayer.h"

#include <gmock/gmock.h>

#include <fstream>

namespace pw {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

/// A server whose operator has taken away a new player's free play.
class AdsJourney : public testing::Test {
protected:
    AdsJourney() {
        // The courses are only linked, but the data is copied, since Configure overwrites a file
        // in it and must not change the shipped one.
        fs::create_directory_symlink(server::ShippedAssets() / "Courses", Assets() / "Courses");
        fs::copy(server::ShippedAssets() / "Data", Assets() / "Data", fs::copy_options::recursive);
        Configure(R"({"FreePlaySessionsNewPlayer": 0, "FreePlaySecondsNewPlayer": 0})");
        _server.emplace(server::TestServerOptions{.Assets = Assets()});
    }

    fs::path Assets() const { return _folder.path().toStdString(); }
    void Configure(const char* json) { std::ofstream(Assets() / "Data/RemoteConfig.json") << json; }

    static std::string FreeSessionsAtLaunch(DrivenGame& game) {
        return game.Do("wait-log \"Name: FreePlaySessionsNewPlayer\"");
    }

    // Declared before the server, so it is destroyed after it and the folder outlasts the server
    // that reads from it.
    QTemporaryDir _folder;
    std::optional<server::TestServer> _server;
};

TEST_F(AdsJourney, AnInterstitialCoversTheSecondTryAndKeepsTheKeysFromIt) {
    DrivenGame game(WithServer(*_server));
    ReachLandingMenu(game);
    game.Do("tap SinglePlayerButton\n tap WorldSelectButton[0]\n tap CourseSelectButton[0]\n tap Hole1\n fly R5 -5");
    // Escape comes before the card can be closed and Right once it can. No pause menu and a count
    // of 0 below show that neither key reached the try underneath.
    game.Do("tap Pause\n tap PauseMenu/Retry\n wait-for AdCard\n key Escape\n wait-for AdCard/Close\n key Right");
    EXPECT_THAT(game.Do("text AdCard"), HasSubstr("Not a real ad"));
    game.Do("tap AdCard/Close\n wait-gone AdCard\n wait 1");
    EXPECT_FALSE(game.Shows("PauseMenu"));
    EXPECT_EQ(game.Do("text FlapCounter/Count"), "0");
    game.Do("fly R5 -5");
    EXPECT_EQ(game.Do("text FlapCounter/Count"), "1");
}

TEST_F(AdsJourney, ARemoteValueHoldsOfflineUntilItIsWithdrawn) {
    DrivenGame game(WithServer(*_server));
    ReachLandingMenu(game);
    const auto relaunchOffline = [&] {
        _server->Stop();
        game.Restart();
        WaitForLandingMenu(game);
    };
    relaunchOffline();
    EXPECT_THAT(FreeSessionsAtLaunch(game), HasSubstr("Value: 0"));

    // An empty object names no value, so the launch online must drop the stored 0; the offline
    // launch after it then falls back to 2.
    Configure("{}");
    _server->Start();
    game.Restart();
    WaitForLandingMenu(game);
    relaunchOffline();
    EXPECT_THAT(FreeSessionsAtLaunch(game), HasSubstr("Value: 2"));
}

TEST_F(AdsJourney, AChildGetsTheDefaultsAndIsNotTracked) {
    DrivenGame game(WithServer(*_server));
    game.Do("tap AgeSlider\n drag AgeSlider -260 0\n tap ConfirmAgeButton");
    game.Do("tap NameInput/Input\n type Robin\n tap SubmitNameButton");
    WaitForLandingMenu(game);
    // The server still hands out 0 here, so a 2 shows that the child's game did not take it.
    EXPECT_THAT(FreeSessionsAtLaunch(game), HasSubstr("Value: 2"));

    game.Do("tap SettingsButton");
    for (int taps = 0; taps < 10; ++taps)
        game.Do("tap PlayerId");
    const std::string report = game.Do("wait-for AdTestSuite\n text AdTestSuite/Report");
    EXPECT_THAT(report, HasSubstr("consent: false"));
    for (const char* line : {"is_child_directed: true", "Pangle_COPPA: 1",
                             "AdMob_MaxContentRating: "
                             "MAX_AD_CONTENT_RATING_PG",
                             "Tapjoy_optOutAdvertisingID: true", "Yahoo_COPPA: true"})
        EXPECT_THAT(report, HasSubstr(line));
}

} // namespace
} // namespace pw
