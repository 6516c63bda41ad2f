#pragma once

#include "Tests/Journeys/Support/DrivenGame.h"
#include "Tests/ServerSupport/TestServer.h"

namespace pw {

/// Options for a game that boots as shipped, against that backend, and hosts on a port of its own.
///
///     server::TestServer server;
///     DrivenGame game(WithServer(server));
///     ReachLandingMenu(game);
std::vector<std::string> WithServer(const server::TestServer& server, const std::vector<std::string>& moreOptions = {});
/// The same with a backend that nobody answers for.
std::vector<std::string> WithoutServer(const std::vector<std::string>& moreOptions = {});
/// Those two leave out the welcome and the first egg's tutorial. This puts them back.
std::vector<std::string> WithTutorials(std::vector<std::string> options);

/// Takes a new player through all that a first launch asks, up to the landing menu.
void ReachLandingMenu(DrivenGame& game, const std::string& name = "Robin");
/// For a player who has been there before. It also claims the errors of a sign-in that found no backend.
void WaitForLandingMenu(DrivenGame& game);

/// The first question alone, answered with an age of about 25.
void PassAgeGate(DrivenGame& game);
/// Both questions, without waiting for what follows.
void PassAgeAndName(DrivenGame& game, const std::string& name = "Robin");

} // namespace pw
