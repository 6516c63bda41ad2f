#include "Tests/Journeys/Support/NewPlayer.h"

#include "Tests/Support/UdpProxy.h"

namespace pw {

namespace {

std::vector<std::string> WithBackendAt(const std::string& url, std::vector<std::string> options) {
    options.insert(options.end(), {"--server", url, "--port", std::to_string(FreeUdpPort())});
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

void PassAgeGate(DrivenGame& game) {
    game.Do("tap AgeSlider\n tap ConfirmAgeButton");
}

void ReachLandingMenu(DrivenGame& game, const std::string& name) {
    PassAgeGate(game);
    game.Do("tap NameInput/Input\n type \"" + name + "\"\n tap SubmitNameButton");
    WaitForLandingMenu(game);
}

void WaitForLandingMenu(DrivenGame& game) {
    game.Do("wait-log \"Checking Update Available\"\n wait-for PlayerModeMenu\n wait 0.5");
    if (!game.Shows("NameTag/IsOnline"))
        game.Do("errors");
}

} // namespace pw
