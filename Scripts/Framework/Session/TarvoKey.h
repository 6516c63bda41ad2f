#pragma once

/// The JSON keys that the session framework shares with the game and the backend.
namespace pw::TarvoKey {

inline constexpr const char* PlayerId = "id";
inline constexpr const char* MatchToken = "match_token";
inline constexpr const char* PlayerName = "player_name";
inline constexpr const char* AccountPayload = "account_details";
inline constexpr const char* OfflineAccountDetails = "offline_account_details";
inline constexpr const char* GameType = "gametype";
inline constexpr const char* MaxPlayers = "max_players";
inline constexpr const char* RelayCode = "relay_code";
inline constexpr const char* LevelName = "level_name";
inline constexpr const char* ServerIp = "server_ip";
inline constexpr const char* ServerIpShort = "ip";
inline constexpr const char* ServerPort = "port";
inline constexpr const char* MatchResults = "match_results";
inline constexpr const char* Default = "default";
inline constexpr const char* Random = "random";

} // namespace pw::TarvoKey
