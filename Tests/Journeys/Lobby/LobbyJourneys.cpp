/*
 * Runs two or more copies of the game on one test server to check hosting, joining, kicking and
 * invitation links. The fixture takes the host to the landing menu but leaves the guest at its
 * first launch, and Gather brings both into one lobby. The code that HostLobby returns ties the
 * copies together, typed in or within a link. OpenLink hands a link to a running game by starting
 * the program again on the same data folder.
 */
#include "Tests/Journeys/Support/Lobbies.h"
#include "Tests/Journeys/Support/NewPlayer.h"
#include "Tests/Support/UdpProxy.h"

#include <gmock/gmock.h>

namespace pw {
namespace {

using server::TestServer;
using testing::HasSubstr;

// The code is appended as it is, so a test can pass more of a query along: "X&more" gives
// "lobby=X&more".
std::string LinkTo(const std::string& code) {
    return "https://pellowick.example/game?lang=en&lobby=" + code;
}

/// Starts the shipped program on the data folder of a game that is running.
void OpenLink(const DrivenGame& game, const std::string& link) {
    // The second process must end by itself with code 0 within a minute, leaving the running game
    // to act on the link. A failed ASSERT_TRUE returns from this function alone; the calling test
    // goes on.
    QProcess second;
    second.start("env", {"QT_QPA_PLATFORM=offscreen", GAME_PROGRAM, "--data-dir", game.DataFolder().c_str(),
                         QString::fromStdString(link)});
    ASSERT_TRUE(second.waitForFinished(60'000));
    EXPECT_EQ(second.exitCode(), 0);
}

class Lobby : public testing::Test {
protected:
    // The guest is not touched here, because some tests need it before its age gate or not at all.
    Lobby() { ReachLandingMenu(host, "Robin"); }

    // Ends with the host's lobby menu open and Wren listed in it, which the tests rely on for
    // their next tap.
    void Gather() {
        ReachLandingMenu(guest, "Wren");
        JoinLobby(guest, HostLobby(host));
        host.Do("tap LobbyButton\n wait-for PlayersView/text=Wren");
    }

    // Declared before both games, which take it in their initializers and must be gone before it
    // is destroyed.
    TestServer server;
    DrivenGame host{WithServer(server)};
    DrivenGame guest{WithServer(server)};
};

TEST_F(Lobby, TheGuestSeesTheHostsSettingsAndTheMatchStartsForBoth) {
    Gather();
    guest.Do("key Escape\n wait-for WaitingForHost\n wait-for PlayerLobbyEntry[0]/HostMark\n wait-for FreePlace[5]");
    for (const char* hostsOnly : {"StartButton", "StartMatchButton", "CoursesTab", "KickButton"})
        EXPECT_FALSE(guest.Shows(hostsOnly)) << hostsOnly;

    // The name looks like markup and like a format placeholder. The host must show it letter by
    // letter, neither styled nor filled in.
    guest.Do("tap RenameButton\n tap AliasInput\n type <b>{0}</b>\n key Return");
    host.Do("wait-for PlayersView/text=<b>{0}</b>");

    host.Do("tap SettingsTab\n tap GameTypeButton");
    // Two players and the free places 0 to 5 make eight. Seven presses would lead to 1, but the
    // setting has to stop at 2, which also leaves no free place.
    for (int press = 0; press < 7; ++press)
        host.Do("tap Decrement");
    host.Do("tap CoursesTab\n tap CourseSelectButton[0]");
    guest.Do("wait-for \"CoursePreview/text=First Flight\"");
    EXPECT_EQ(guest.Do("text GameType"), "Lowest flaps");
    EXPECT_EQ(guest.Do("text MaxPlayers"), "2");
    EXPECT_FALSE(guest.Shows("FreePlace"));

    // A dialog that is open goes with the menu.
    guest.Do("tap RenameButton\n wait-for AliasInput");
    host.Do("tap StartButton");
    for (DrivenGame* game : {&host, &guest}) {
        game->Do("wait-for BirdFlaps\n key Escape\n tap FlapRight");
        for (const char* gone : {"LobbyButton", "LobbyMenu", "AliasInput", "StartMatchButton"})
            EXPECT_FALSE(game->Shows(gone)) << gone;
    }
}

TEST_F(Lobby, AWrongCodeCanBeCorrectedAndAKickLeadsToAWorkingMainMenu) {
    const std::string code = HostLobby(host);
    ReachLandingMenu(guest, "Wren");
    EnterLobbyCode(guest, "AAAAAA");
    guest.Do("wait-for \"text=No lobby has that code\"\n errors\n tap DialogPopup/text=OK\n tap CodeInput/Input");
    // The tap may put the cursor anywhere in the code. Six steps to the right bring it to the end,
    // so that six Backspaces clear all the letters.
    for (int letter = 0; letter < 6; ++letter)
        guest.Do("key Right");
    for (int letter = 0; letter < 6; ++letter)
        guest.Do("key Backspace");
    guest.Do("type " + code + "\n key Return\n wait-for LobbyCode");

    host.Do("tap LobbyButton\n wait-for PlayersView/text=Wren\n tap KickButton");
    EXPECT_THAT(host.Do("text ConfirmationDialog"), HasSubstr("Wren"));
    // With the host alone again there are seven free places, so the last has index 6.
    host.Do("tap ConfirmationDialog/text=Yes\n wait-gone PlayersView/text=Wren\n wait-for FreePlace[6]");

    guest.Do("wait-for \"text=You were removed\"\n tap DialogPopup/text=OK");
    // Hosting a lobby of their own shows that the kicked player's menu still works.
    EXPECT_NE(HostLobby(guest), code);
}

TEST_F(Lobby, KickingAPlayerWhoHasLeftOnlyClosesTheQuestion) {
    Gather();
    // The question has to be open before the guest leaves, so that Yes is about a player who is no
    // longer there. The settings tab then shows that the host's menu still answers.
    host.Do("tap KickButton\n wait-for ConfirmationDialog");
    guest.Do("tap LobbyButton\n tap LeaveButton\n tap ExitMatchPopup/Yes\n tap MultiplayerButton");
    host.Do("wait-for FreePlace[6]\n tap ConfirmationDialog/text=Yes\n tap SettingsTab\n wait-for MatchSettings");
}

TEST_F(Lobby, TheSharedLinkLeadsANewPlayerThroughTheFirstLaunchIntoTheLobby) {
    const std::string code = HostLobby(host);
    host.Do("tap HideCodeButton\n tap CopyCodeButton");
    // The code is hidden on the screen, yet the clipboard must get the real one.
    EXPECT_THAT(host.Do("text LobbyCode"), HasSubstr("• • • • • •"));
    EXPECT_EQ(host.Do("clipboard"), code);
    host.Do("tap ShareButton\n wait-for \"text=Invitation copied\"");
    EXPECT_EQ(host.Do("clipboard"), "Robin invites you to a round of Pellowick! " + LinkTo(code));

    // The link comes straight after the list of tutorials to leave out, and is no item of it.
    DrivenGame invited(WithServer(server, {LinkTo(code), "--real-clock"}));
    PassAgeGate(invited);
    invited.Do("tap NameInput/Input\n type Finch\n tap SubmitNameButton");
    EXPECT_EQ(invited.Do("text LobbyCode"), code);

    // Back at home, the same link is not followed again, until it is opened again.
    invited.Do("tap LobbyButton\n tap LeaveButton\n tap ExitMatchPopup/Yes\n wait-for PlayerModeMenu\n wait 3");
    EXPECT_TRUE(invited.Shows("PlayerModeMenu"));
    OpenLink(invited, LinkTo(code));
    invited.Do("wait-for LobbyCode/text=" + code);
}

TEST_F(Lobby, ALinkThatArrivesDuringTheBootWaitsForHome) {
    const std::string code = HostLobby(host);
    // The link is opened while the age gate is still up. It has to be kept until the name is
    // submitted, and then lead into the lobby without another tap.
    guest.Do("wait-for AgeGatePopup");
    OpenLink(guest, LinkTo(code));
    PassAgeGate(guest);
    guest.Do("tap NameInput/Input\n type Wren\n clock real\n tap SubmitNameButton");
    EXPECT_EQ(guest.Do("text LobbyCode"), code);
}

TEST_F(Lobby, OnlyAWellFormedLinkTakesARunningGameOutOfItsLobby) {
    const std::string code = HostLobby(host);
    ReachLandingMenu(guest, "Wren");
    const std::string ownCode = HostLobby(guest);

    // Four links that must be turned down: one without a code, one with two lobby parameters, one
    // with an extra parameter, and one without scheme and host.
    for (const std::string& link : {std::string("https://pellowick.example/game"), LinkTo(code + "&lobby=" + code),
                                    LinkTo(code + "&more"), "game?lobby=" + code}) {
        OpenLink(guest, link);
        guest.Do("wait-log \"no lobby link\"");
    }
    OpenLink(guest, LinkTo(""));
    guest.Do("wait-log \"Processing DeepLink\"\n wait 1");
    // The guest's own code is still shown, so none of the links so far has taken it out of its
    // lobby.
    EXPECT_EQ(guest.Do("text LobbyCode"), ownCode);

    OpenLink(guest, LinkTo(code));
    guest.Do("wait-for LobbyCode/text=" + code);
    host.Do("tap LobbyButton\n wait-for PlayersView/text=Wren");
}

TEST(LobbyLink, ACodeThatNoLobbyCanHaveIsTriedAndItsFailureShown) {
    const TestServer server;
    DrivenGame game(WithServer(server));
    ReachLandingMenu(game);
    const std::string ownCode = HostLobby(game);
    // The code has the usual six characters, so the link is followed. The failure comes from the
    // attempt to join, and the dialog names the code.
    OpenLink(game, LinkTo("ZZZ999"));
    game.Do("wait-for \"text=Failed to join lobby with code 'ZZZ999'\"\n wait 1\n errors\n key Escape\n wait-gone "
            "DialogPopup");
    EXPECT_NE(HostLobby(game), ownCode);
}

TEST(Hosting, AFailureIsExplainedOverAWorkingMainMenu) {
    TestServer server;
    DrivenGame game(WithServer(server));
    ReachLandingMenu(game);
    // The multiplayer menu is opened while the server still runs, so that the failure falls on the
    // hosting itself.
    game.Do("tap MultiplayerButton\n wait 1");
    server.Stop();

    game.Do("tap HostButton\n wait-for DialogPopup\n wait 1\n errors\n key Escape\n tap MultiplayerButton\n errors");
}

TEST(ConnectPanels, HostOnTheTypedPortAndIgnoreOneThatIsOutOfRange) {
    const TestServer server;
    DrivenGame game(WithServer(server, {"--connect-panels"}));
    ReachLandingMenu(game);

    // Port numbers end at 65535. The first four digits give 6553, the fifth would make 65536, and
    // so the port stays at 6553.
    game.Do("tap Lan/Port\n type 65536\n wait-log \"'65536' is no port; keeping 6553.\"");
    for (int digit = 0; digit < 5; ++digit)
        game.Do("key Backspace");
    // Asked for at run time, since a fixed port might be taken by another program or test.
    const std::string port = std::to_string(FreeUdpPort());
    game.Do("type " + port + "\n tap Lan/Host");
    EXPECT_THAT(game.Do("wait-log \"Host a match pressed!\""), HasSubstr("IP:127.0.0.1 Port:" + port));

    game.Do("wait-for FlapCounter\n tap MatchPanels/Setup\n wait-for \"text=Random Course\"\n tap SetupSheet/Close");
    EXPECT_FALSE(game.Shows("RelayCode"));
    game.Do("tap MatchPanels/Exit\n wait-for ConnectPanels");
}

} // namespace
} // namespace pw
