#pragma once

#include <string>

/// The framework's view of the session's match details. Reading adds no key, and writing raises no event.
namespace pw::MatchDetailsHelper {

std::string RelayCode();
void SetRelayCode(const std::string& code);
int MaxPlayers();
void SetMaxPlayers(int count);
std::string GameType();
void SetGameType(const std::string& gameType);
std::string LevelName();
void SetLevelName(const std::string& levelName);

} // namespace pw::MatchDetailsHelper
