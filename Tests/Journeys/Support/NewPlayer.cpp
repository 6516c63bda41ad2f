#include "Tests/Journeys/Support/NewPlayer.h"

#include "Tests/Support/UdpProxy.h"

namespace pw {

namespace {

constexpr const char* LeaveOutTutorials = "--completed-tutorials=welcome,first-egg";

std::vector<std::string> WithBackendAt(const std::string& url, std::vector<std::string> options) {
    options.insert(options.end(), {"--server", url, "--port", std::to_string(FreeUdpPort())});
    options.push_back(LeaveOutTutorials);
    return options;
}

} // namespace

std::vector<std::string> WithServer(const server::TestServer& server, std::vector<std::string> moreOptions) {
    return WithBackendAt(server.Url(), std::move(moreOptions));
}

std::vector<std::string> WithoutServer(std::vector<std::string> moreOptions) {
    // A privileged port, which no other test can be given.
    return WithBackendAt("http://127.0.0.1:1", std::move(moreOptions));
}

std::vector<std::string> WithTutorials(std::vector<std::string> options) {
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
    if (!game.Shows("NameTag/IsOnline"))
        game.Do("errors");
}

} // namespace pw
