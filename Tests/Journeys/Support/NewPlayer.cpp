/*
 * Builds the command-line options for a driven game and takes its player through the first
 * screens. ReachLandingMenu suits a fresh data folder, where age and name are asked;
 * WaitForLandingMenu suits a later start.
 */
#include "Tests/Journeys/Support/NewPlayer.h"

#include "Tests/Support/UdpProxy.h"

namespace pw {

namespace {

constexpr const char* LeaveOutTutorials = "--completed-tutorials=welcome,first-egg";

std::vector<std::string> WithBackendAt(const std::string& url, const std::vector<std::string>& moreOptions) {
    // Each call looks for a free port, so that several games can host side by side.
    std::vector<std::string> options{"--server", url, "--port", std::to_string(FreeUdpPort()), LeaveOutTutorials};
    // After the list of tutorials, which must not take a link for one of them.
    options.insert(options.end(), moreOptions.begin(), moreOptions.end());
    return options;
}

} // namespace

std::vector<std::string> WithServer(const server::TestServer& server, const std::vector<std::string>& moreOptions) {
    return WithBackendAt(server.Url(), moreOptions);
}

std::vector<std::string> WithoutServer(const std::vector<std::string>& moreOptions) {
    // A privileged port, which no other test can be given.
    return WithBackendAt("http://127.0.0.1:1", moreOptions);
}

std::vector<std::string> WithTutorials(std::vector<std::string> options) {
    // Compares whole strings, so it removes exactly the option that WithBackendAt put in.
    std::erase(options, LeaveOutTutorials);
    return options;
}

void PassAgeGate(DrivenGame& game) {
    game.Do("tap AgeSlider\n tap ConfirmAgeButton");
}

void PassAgeAndName(DrivenGame& game, const std::string& name) {
    PassAgeGate(game);
    game.Do("tap NameInput/Input\n type \"" + name + "\"\n tap SubmitNameButton");
}

void ReachLandingMenu(DrivenGame& game, const std::string& name) {
    PassAgeAndName(game, name);
    WaitForLandingMenu(game);
}

void WaitForLandingMenu(DrivenGame& game) {
    game.Do("wait-log \"Checking Update Available\"\n wait-for PlayerModeMenu\n wait 0.5");
    // Claims logged errors only when the player is offline. Unclaimed ones would fail the journey
    // at Quit, which is still wanted for a player who is online.
    if (!game.Shows("NameTag/IsOnline"))
        game.Do("errors");
}

} // namespace pw
