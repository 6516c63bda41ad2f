#pragma once

#include "Server/Game/Account.h"
#include "Server/Relay/Relay.h"

namespace pw::server {

/// What a join code leads to. It is in the database, since the guest may ask another server than the host did.
struct LobbyListing {
    std::string JoinCode;
    Allocation Place;
    std::string HostId;
    std::string RelayAddress;
    std::uint16_t RelayPort = 0;
};

/// Draws a code that no other lobby has.
LobbyListing ListLobby(const Account& host, const Relay& relay);
/// The code may be in any case.
std::optional<LobbyListing> FindLobby(Connection& db, std::string_view joinCode);
void UnlistLobby(Connection& db, const relay::AllocationId& id);
/// Removes the codes of every lobby that `host` opened, and returns the allocations of those that are on `relay`.
std::vector<relay::AllocationId> UnlistLobbiesOfHost(const Account& host, const Relay& relay);

/// At start-up: those that this relay had when it last ran.
void UnlistLobbiesOf(Connection& db, const Relay& relay);
/// Keeps this relay's lobbies listed, and removes those that no server has renewed for an hour.
void RenewLobbiesOf(Connection& db, const Relay& relay);

} // namespace pw::server
