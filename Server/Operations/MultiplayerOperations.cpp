/*
 * Lets a player host a lobby on this server's relay, join one by its code, and poll a matchmaking
 * ticket. Hosting and joining both end in DescribeSeat, which signs a seat with the lobby's secret
 * so that its holder can connect to the relay. Both count their attempts first, by account and by
 * address, before a lobby is listed or looked up.
 */
#include "Server/Common/Secrets.h"
#include "Server/Common/UnixTime.h"
#include "Server/Database/Database.h"
#include "Server/Game/Lobbies.h"
#include "Server/Game/Sessions.h"
#include "Server/Game/Throttle.h"
#include "Server/Operations/Operations.h"

namespace pw::server {
namespace {

constexpr int MostGuests = 100;
// In five minutes. A household's players share an address.
constexpr int MostLobbiesPerAccount = 30;
constexpr int MostLobbiesPerAddress = 100;
constexpr int MostJoinsPerAccount = 20;
constexpr int MostJoinsPerAddress = 100;

/// An account has one ticket at a time.
constexpr const char* TicketEntity = "matchmaking_ticket";
constexpr std::int64_t TicketSeconds = 20;

// The token comes a second time as an argument, and has to equal the one that the call itself was
// made with.
void CheckAccessToken(const Call& call) {
    if (call.Args.Text("accessToken") != call.Token)
        throw Refusal("invalid access token");
}

Json DescribeSeat(const LobbyListing& lobby, const std::string& accountId, bool isHost) {
    // Written once and used twice. The key signs exactly these bytes, and a second Write a second
    // later would hold another expiry, which the key would not fit.
    const relay::Bytes seat = Seat{isHost, UnixSeconds() + Relay::SeatSeconds, accountId}.Write();
    return {{"relayServer", {{"ipV4", lobby.RelayAddress}, {"port", lobby.RelayPort}}},
            {"allocationIdBytes", ToBase64(lobby.Place.Id)},
            {"connectionData", ToBase64(seat)},
            {"key", ToBase64(lobby.Place.KeyFor(seat))}};
}

Json HostRelayServer(Call& call) {
    CheckAccessToken(call);
    const int mostGuests = call.Args.Integer("maxConnections", 1, MostGuests);
    CountAttempt(call.Player.Db(), "host " + call.Player.Id(), MostLobbiesPerAccount);
    CountAttempt(call.Player.Db(), "host from " + call.Address, MostLobbiesPerAddress);

    // A player hosts one match at a time. A lobby on another server keeps its host, if it came, but nobody new.
    for (const relay::AllocationId& id : UnlistLobbiesOfHost(call.Player, call.OwnRelay))
        call.OwnRelay.CloseLobby(id);
    // The listing comes before the relay is opened, because it supplies the id and secret in Place
    // that the relay needs.
    const LobbyListing lobby = ListLobby(call.Player, call.OwnRelay);
    if (!call.OwnRelay.OpenLobby(lobby.Place, mostGuests))
        throw ApiError(503, ReasonCode::Unavailable, "There is no room for another lobby. Try again in a moment.");
    return {{"allocation", DescribeSeat(lobby, lobby.HostId, true)}, {"joinCode", lobby.JoinCode}};
}

// Not in one transaction, where a wrong code would undo its own count.
Reply JoinRelay(const Request& request, Database& database) {
    std::string guestId;
    std::optional<LobbyListing> lobby;
    // An unknown code leaves the lobby empty and lets the run end normally, which keeps both
    // counts. The 404 is thrown only afterwards.
    database.Run([&](Connection& db) {
        guestId = LockSignedInAccount(db, request.Token).Id();
        const std::string code = request.Args.Text("joinCode");
        CountAttempt(db, "join " + guestId, MostJoinsPerAccount);
        CountAttempt(db, "join " + request.Address, MostJoinsPerAddress);
        lobby = FindLobby(db, code);
    });
    if (!lobby)
        throw ApiError(404, ReasonCode::NoSuchLobby, "There is no lobby with that code.");

    Json allocation = DescribeSeat(*lobby, guestId, false);
    // The guest learns the host's connection data without a key to it, and with an expiry of 0. It
    // is therefore not the seat that the host was given.
    allocation["hostConnectionData"] = ToBase64(Seat{.IsHost = true, .AccountId = lobby->HostId}.Write());
    return {.Data = {{"allocation", std::move(allocation)}}};
}

Json CreateMatchmakingTicket(Call& call) {
    CheckAccessToken(call);
    const std::string id = NewId();
    call.Player.WriteEntity(TicketEntity, {{"id", id}, {"expires_at", UnixSeconds() + TicketSeconds}});
    return {{"ticketId", id}};
}

// There are no dedicated game servers to assign, so a search can only run out of time.
Json ReadTicket(Call& call) {
    const Json ticket = call.Player.ReadEntity(TicketEntity);
    // The null test must come first, as at() throws on null. Once a newer ticket has been written,
    // the id of the older one ends here too.
    if (ticket.is_null() || ticket.at("id") != call.Args.Text("ticketId"))
        throw ApiError(404, ReasonCode::NoSuchTicket, "There is no such ticket.");
    // A ticket made at second 1000 expires at 1020: it is in progress at 1019 and timed out at
    // 1020.
    return {{"status", UnixSeconds() < ticket.at("expires_at") ? "InProgress" : "Timeout"}};
}

} // namespace

void AddMultiplayerOperations(Routes& routes) {
    routes.AddScript("services/HostRelayServer", HostRelayServer);
    routes.AddScript("services/CreateMatchmakingTicket", CreateMatchmakingTicket);
    // JoinRelay opens its own transaction, so it is given the Database and not a Call.
    routes.AddSlowOperation("relay/join", JoinRelay);
    routes.AddOperation("matchmaking/ticket", ReadTicket);
}

} // namespace pw::server
