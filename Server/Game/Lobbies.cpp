/*
 * Keeps join codes in a table that several relays share, each row tied to one allocation. A relay
 * knows its own rows by address and port together. Rows lapse unless RenewLobbiesOf runs more
 * often than ListingSeconds. Allocation ids are stored as Base64, so they must be encoded before
 * they are compared in a query and decoded after being read.
 */
#include "Server/Game/Lobbies.h"

#include "Scripts/Rules/JoinCode.h"
#include "Server/Common/Secrets.h"
#include "Server/Common/UnixTime.h"

namespace pw::server {
namespace {

// One hour. The expiry takes effect when RenewLobbiesOf deletes the row.
constexpr std::int64_t ListingSeconds = 60 * 60;

bool TryInsert(Connection& db, const LobbyListing& lobby) {
    // Only a clash of codes is passed over and gives false. Any other violated constraint is an
    // error, so the loop in ListLobby does not spin on it.
    return db
        .SelectOne<int>("INSERT INTO lobbies (code, allocation_id, secret, account_id, relay_address, relay_port, "
                        "expires_at) VALUES (:code, :id, :secret, :account, :address, :port, :expiry) "
                        "ON CONFLICT (code) DO NOTHING RETURNING 1",
                        lobby.JoinCode, ToBase64(lobby.Place.Id), lobby.Place.Secret, lobby.HostId, lobby.RelayAddress,
                        lobby.RelayPort, UnixSeconds() + ListingSeconds)
        .has_value();
}

} // namespace

LobbyListing ListLobby(const Account& host, const Relay& relay) {
    LobbyListing lobby{{}, Allocation::Create(), host.Id(), relay.PublicAddress(), relay.Port()};
    // The insert itself is the test for a free code, so two servers that draw the same code at
    // once cannot both get it.
    do
        lobby.JoinCode = NewCode(rules::JoinCodeAlphabet, rules::JoinCodeLength);
    while (!TryInsert(host.Db(), lobby));
    return lobby;
}

std::optional<LobbyListing> FindLobby(Connection& db, std::string_view joinCode) {
    // The parsed form is both searched for and returned, so the listing has the code as it is
    // stored, however the guest typed it.
    const std::string code = rules::ParseJoinCode(joinCode).value_or("");
    const auto row = db.SelectOne<std::string, std::string, std::string, std::string, std::uint16_t>(
        "SELECT allocation_id, secret, account_id, relay_address, relay_port FROM lobbies WHERE code = :code", code);
    if (!row)
        return std::nullopt;
    const auto& [id, secret, hostId, address, port] = *row;
    // The table holds just the id and the secret of the allocation; the id is decoded into place
    // on the next line.
    LobbyListing lobby{code, {.Secret = secret}, hostId, address, port};
    FromBase64(id, lobby.Place.Id);
    return lobby;
}

void UnlistLobby(Connection& db, const relay::AllocationId& id) {
    db.Execute("DELETE FROM lobbies WHERE allocation_id = :id", ToBase64(id));
}

std::vector<relay::AllocationId> UnlistLobbiesOfHost(const Account& host, const Relay& relay) {
    std::vector<relay::AllocationId> ours;
    // The deletion also covers the host's rows on other relays. Their allocations are left out
    // below, as they mean nothing to this relay.
    for (const auto& [id, address, port] : host.Db().Select<std::string, std::string, std::uint16_t>(
             "DELETE FROM lobbies WHERE account_id = :account RETURNING allocation_id, relay_address, relay_port",
             host.Id())) {
        if (address == relay.PublicAddress() && port == relay.Port())
            FromBase64(id, ours.emplace_back());
    }
    return ours;
}

void UnlistLobbiesOf(Connection& db, const Relay& relay) {
    db.Execute("DELETE FROM lobbies WHERE relay_address = :address AND relay_port = :port", relay.PublicAddress(),
               relay.Port());
}

void RenewLobbiesOf(Connection& db, const Relay& relay) {
    // Renewing comes before deleting, so that this relay's rows survive a late call. A row that
    // expired at 1000 and is renewed at 1200 now lasts until 4800, and the deletion passes it by.
    db.Execute("UPDATE lobbies SET expires_at = :expiry WHERE relay_address = :address AND relay_port = :port",
               UnixSeconds() + ListingSeconds, relay.PublicAddress(), relay.Port());
    db.Execute("DELETE FROM lobbies WHERE expires_at <= :now", UnixSeconds());
}

} // namespace pw::server
