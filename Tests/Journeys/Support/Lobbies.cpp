/*
 * Drives the multiplayer menus to host or join a lobby. The code that HostLobby reads from one
 * game's screen is what JoinLobby types into another.
 */
#include "Tests/Journeys/Support/Lobbies.h"

namespace pw {

std::string HostLobby(DrivenGame& game) {
    game.Do("tap MultiplayerButton\n clock real\n tap HostButton");
    return game.Do("text LobbyCode");
}

void JoinLobby(DrivenGame& game, const std::string& code) {
    EnterLobbyCode(game, code);
    game.Do("wait-for LobbyCode");
}

void EnterLobbyCode(DrivenGame& game, const std::string& code) {
    game.Do("tap MultiplayerButton\n tap JoinButton\n tap CodeInput/Input\n type " + code);
    game.Do("clock real\n tap SubmitCodeButton");
}

} // namespace pw
