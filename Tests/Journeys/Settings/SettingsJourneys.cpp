/*
 * Takes driven games through the settings menu, the account dialogs and the level-up screen. The
 * helpers build on each other's end state: OpenSettings needs the settings button in view, Secure
 * needs the settings open, and PlayFirstHoles starts from the main menu and goes home after its
 * last hole. Where a test runs two games, they stand for two devices on one server, told apart by
 * the player's name and PlayerId.
 */
#include "Tests/Journeys/Support/Eggs.h"
#include "Tests/Journeys/Support/NewPlayer.h"
#include "Tests/Journeys/Support/Ways.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace pw {
namespace {

using testing::HasSubstr;

constexpr const char* Email = "pip@example.org";
constexpr const char* Password = "correct-horse";

void OpenSettings(DrivenGame& game) {
    game.Do("tap SettingsButton\n wait 0.5");
}

void EnterCredentials(DrivenGame& game, const std::string& button, const std::string& password) {
    // Return moves on from the address to the password, so the second `type` needs no tap of its
    // own.
    game.Do(fmt::format("tap {0}\n tap Email/Input\n type {1}\n key Return\n type {2}\n tap EmailEntryDialog/Submit",
                        button, Email, password));
}

void Secure(DrivenGame& game) {
    EnterCredentials(game, "SecureAccount", Password);
    game.Do("wait-for \"text=Safe and sound\"");
    EXPECT_THAT(game.Do("text DialogPopup/Body"), HasSubstr(Email));
    game.Do("tap DialogPopup/text=OK");
}

void PlayFirstHoles(DrivenGame& game, int count) {
    game.Do("tap SinglePlayerButton\n tap WorldSelectButton[0]\n tap CourseSelectButton[0]\n tap Hole1");
    for (int hole = 1; hole <= count; ++hole) {
        // The number is padded to two digits, so hole 3 is finished as
        // `Courses/Meadow/FirstFlight/03`.
        FinishHole(game, fmt::format("Courses/Meadow/FirstFlight/{0:02}", hole));
        game.Do(hole < count ? "tap ScoreBoard/Next" : "tap ScoreBoard/Home");
    }
}

void Relaunch(DrivenGame& game) {
    game.Restart();
    WaitForLandingMenu(game);
}

TEST(AccountJourney, AnAccountIsSecuredRecoveredOnAnotherDeviceAndDeleted) {
    server::TestServer server;
    // Both games are declared after the server, so they are gone before it is.
    DrivenGame first(WithServer(server)), second(WithServer(server));
    ReachLandingMenu(first, "Pip");
    OpenSettings(first);
    const std::string pipsId = first.Do("text PlayerId");
    // A password that is too short must be refused and leave the account free to be secured
    // properly just after.
    EnterCredentials(first, "SecureAccount", "short");
    first.Do("wait-for \"text=Check the e-mail address\"\n tap DialogPopup/Close");
    Secure(first);
    // Once the account is secured, the button confirms that at once and asks for no credentials.
    first.Do("tap SecureAccount\n wait-for \"text=Safe and sound\"");

    ReachLandingMenu(second, "Wren");
    // The hole gives Wren progress of her own, which the failed recovery below has to leave
    // untouched.
    PlayFirstHoles(second, 1);
    second.Do("wait 10");
    const std::string wrensBar = second.Do("text PlayerInfoUI");
    OpenSettings(second);
    const std::string wrensId = second.Do("text PlayerId");

    EnterCredentials(second, "RecoverAccount", "wrong-password");
    second.Do(
        "wait-for \"text=Check the address\"\n key Escape\n wait-gone Spinner\n wait-log \"Failed to authenticate\"");
    EXPECT_EQ(second.Do("text PlayerId"), wrensId);
    EXPECT_EQ(second.Do("text PlayerInfoUI"), wrensBar);

    EnterCredentials(second, "RecoverAccount", Password);
    // Pip's PlayerId in the settings shows that the account was taken over; the restart then shows
    // that the change was kept.
    second.Do(fmt::format("wait-for \"text={0}\"", pipsId));
    Relaunch(second);
    EXPECT_THAT(second.Do("text PlayerInfoUI"), HasSubstr("Pip"));

    OpenSettings(second);
    // "pI" is not the whole name, so the deletion is refused. Adding "P" at the end makes "pIP",
    // which is accepted for "Pip": the name must be complete, but its case does not matter.
    second.Do("tap DeleteAccount\n tap ConfirmationDialog/Input\n type pI\n tap Yes\n wait-for \"text=your name.\"");
    second.Do("tap ConfirmationDialog/Input\n key End\n type P\n tap Yes\n wait-for UndismissablePopup\n key Escape\n "
              "wait 10");
    EXPECT_TRUE(second.Shows("UndismissablePopup"));
    EXPECT_THAT(first.Log() + second.Log(), testing::Not(HasSubstr(Password)));

    // A new player, for whom the address is free again.
    second.Restart();
    ReachLandingMenu(second, "Lark");
    OpenSettings(second);
    Secure(second);

    // The first device is left without an account, and can still take up another.
    first.Restart();
    // This device still holds the deleted account, so signing in has to fail before the menu comes
    // up.
    first.Do("wait-log \"Failed to authenticate\"");
    WaitForLandingMenu(first);
    OpenSettings(first);
    EnterCredentials(first, "RecoverAccount", Password);
    // The address is Lark's by now, so recovering with it must bring Lark and not Pip.
    first.Do("wait-for PlayerInfoUI/text=Lark");
}

TEST(AccountJourney, ANewPlayerCanRecoverInPlaceOfChoosingAName) {
    server::TestServer server;
    DrivenGame first(WithServer(server)), second(WithServer(server));
    ReachLandingMenu(first, "Pip");
    OpenSettings(first);
    Secure(first);

    // Only the age gate is passed, which leaves the second game where a name would be chosen.
    PassAgeGate(second);
    EnterCredentials(second, "RecoverAccount", "wrong-password");
    second.Do("wait-for \"text=Check the address\"\n wait-gone Spinner\n wait-log \"Failed to authenticate\"");
    EnterCredentials(second, "RecoverAccount", Password);
    WaitForLandingMenu(second);
    EXPECT_THAT(second.Do("text PlayerInfoUI"), HasSubstr("Pip"));
    OpenSettings(second);
}

TEST(AccountJourney, ADeletionThatTheServerNeverHearsOfDeletesNothing) {
    server::TestServer server;
    DrivenGame game(WithServer(server));
    ReachLandingMenu(game, "Pip");
    OpenSettings(game);
    const std::string id = game.Do("text PlayerId");
    game.Do("tap DeleteAccount\n tap ConfirmationDialog/Input\n type Pip");
    // The server goes after the name is typed and before Yes is tapped, so the request itself is
    // what fails.
    server.Kill();
    game.Do("tap Yes\n wait-for \"text=Try again later\"\n errors");
    EXPECT_FALSE(game.Shows("UndismissablePopup"));

    // The server stays down, so the same PlayerId must come from what the device kept.
    Relaunch(game);
    OpenSettings(game);
    EXPECT_EQ(game.Do("text PlayerId"), id);
}

TEST(SettingsJourney, LanguageAndVolumeHoldAfterARestart) {
    server::TestServer server;
    DrivenGame game(WithServer(server));
    ReachLandingMenu(game);
    OpenSettings(game);
    // Leaving the picker with Escape must not choose a language; the choice is made on the second
    // visit.
    game.Do("drag Music/Slider -600 0\n tap Language\n wait 1\n key Escape\n wait-gone LanguagePicker");
    game.Do("tap Language\n tap LanguagePicker/text=Deutsch\n wait-gone LanguagePicker\n wait-for text=Einstellungen");
    game.Do("tap SettingsMenu/Close\n wait-gone SettingsMenu");

    Relaunch(game);
    OpenSettings(game);
    // The German label and the volume of 0 are checked together.
    EXPECT_EQ(game.Do("text Music"), "Musik\n0");
    EXPECT_EQ(game.Do("text Language"), "Deutsch");
    // The Escape that closes the settings must not also reach the menu beneath, where it would ask
    // about quitting.
    game.Do("key Escape\n wait-gone SettingsMenu\n wait 1");
    EXPECT_FALSE(game.Shows("ConfirmationDialog"));
}

TEST(SettingsJourney, SettingsOpenFromTheFirstMomentThatTheirButtonIsSeen) {
    server::TestServer server;
    DrivenGame game(WithServer(server));
    PassAgeAndName(game);
    // With a timeout of 0.1 the tap has hardly any time to wait for the button, so it must work as
    // soon as the menu is there.
    game.Do("wait-for PlayerModeMenu\n timeout 0.1\n tap SettingsButton\n timeout 30\n wait-for SettingsMenu");
}

TEST(LevelUpJourney, ALevelIsPresentedOnce) {
    server::TestServer server;
    DrivenGame game(WithServer(server));
    ReachLandingMenu(game);
    PlayFirstHoles(game, 3);
    game.Do("wait-for LevelUpMenu/Next");
    EXPECT_EQ(game.Do("text LevelUpMenu/Level"), "2");
    EXPECT_EQ(game.Do("text Tiles"), "Flitters\nRobin");

    game.Do("tap LevelUpMenu/Next");
    HatchEgg(game);
    // The wait gives a second presentation time to appear before its absence is checked, and so
    // does the one after the restart.
    game.Do("tap Corner/Next\n wait-for PlayerModeMenu\n wait 10");
    EXPECT_FALSE(game.Shows("LevelUpMenu"));
    Relaunch(game);
    game.Do("wait 10");
    EXPECT_FALSE(game.Shows("LevelUpMenu"));
}

TEST(LevelUpJourney, ALevelWaitsForAnOpenDialogAndTakesTheBackKey) {
    server::TestServer server;
    DrivenGame game(WithServer(server));
    ReachLandingMenu(game);
    PlayFirstHoles(game, 3);
    // The dialog is opened before the level is presented, and the level has to hold back for as
    // long as it stays.
    game.Do("wait-for PlayerModeMenu\n wait 1\n key Escape\n wait-for ConfirmationDialog\n wait 20");
    EXPECT_FALSE(game.Shows("LevelUpMenu"));

    // The first Escape closes the dialog and lets the level appear; the second closes the level.
    game.Do("key Escape\n wait-for LevelUpMenu/Next\n key Escape\n wait-gone LevelUpMenu");
}

TEST(LevelUpJourney, SeveralLevelsPlayInOrderHoweverFastNextIsTapped) {
    DrivenGame game(WithoutServer({"--scene", "SkimmoLevelUpScene"}));
    game.Do("wait-for LevelUpMenu/Next");
    const int first = std::stoi(game.Do("text LevelUpMenu/Level"));
    // The poke presses Next again straight after the tap. Had both counted, a level would be
    // skipped and the last check would find more than `first + 1`.
    game.Do("tap LevelUpMenu/Next\n poke LevelUpMenu/Next");
    HatchEgg(game);
    game.Do("tap Corner/Next\n wait-for LevelUpMenu/Next");
    EXPECT_EQ(std::stoi(game.Do("text LevelUpMenu/Level")), first + 1);
}

} // namespace
} // namespace pw
