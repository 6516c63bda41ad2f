#pragma once

#include "Tests/Journeys/Support/DrivenGame.h"

namespace pw {

// These start on the landing menu (see NewPlayer.h), and put the game on the real clock.

/// Ends in the social level, and gives the lobby's code.
std::string HostLobby(DrivenGame& game);
/// Ends in the social level.
void JoinLobby(DrivenGame& game, const std::string& code);
/// Only submits the code, for a join that is meant to fail.
void EnterLobbyCode(DrivenGame& game, const std::string& code);

} // namespace pw
