/*
 * Tests the relay server with bare transport ends over UDP, without a game on top. An End logs
 * what it hears as strings, either the name of a connection event or the text of a message, and
 * the tests compare these logs. The fixture keeps all ends in one list and PollUntil polls the
 * whole list before it looks at its condition, so waiting for one end keeps the others going too.
 * Lobbies and passes come from RelayPlayer, which asks the server for them over its API.
 */
#include "Scripts/Rules/JoinCode.h"
#include "Scripts/Rules/ReasonCode.h"
#include "Server/Common/UnixTime.h"
#include "Server/Game/Lobbies.h"
#include "Tests/RelaySupport/RelayPlayer.h"
#include "Tests/ServerSupport/TestServer.h"
#include "Tests/Support/EngineTest.h"
#include "Tests/Support/UdpProxy.h"

#include <gmock/gmock.h>

#include <list>

namespace pw {
namespace {

using namespace server;
using namespace rules::ReasonCode;
using enum TransportEventType;
using testing::ElementsAre;
using testing::IsEmpty;

/// One end of the relay, and everything that it has heard.
struct End {
    End(const RelayPass& pass, bool isHost) : Line(pass) { EXPECT_TRUE(isHost ? Line.Listen() : Line.Connect()); }

    // Peer 1 is the host to a guest and the first guest to a host, so with two at the line neither
    // has to name the other.
    void Say(const std::string& text, PeerId to = 1) {
        Line.Send(to, Bytes(text.begin(), text.end()), Delivery::Reliable);
    }

    void Poll() {
        // Indexed by event type, so the order must follow the enum. Data has the empty name, which
        // leaves a message in the log as its bare text.
        constexpr std::array Names{"", "connect", "disconnect", "failure"};
        while (const auto event = Line.Poll())
            Heard.push_back(Names[std::size_t(event->Type)] +
                            std::string(event->Payload.begin(), event->Payload.end()));
    }

    RelayTransport Line;
    std::vector<std::string> Heard;
};

class Relaying : public EngineTest {
protected:
    End& Host(const RelayPass& pass) { return _ends.emplace_back(pass, true); }
    End& Guest(const RelayPass& pass) { return _ends.emplace_back(pass, false); }

    // Joins as a new player on every call and waits for the first event, whichever it is: a guest
    // who is refused hears "disconnect" and is returned as well.
    End& Join(const std::string& code) {
        End& guest = Guest(RelayPlayer(_server.Url()).Join(code));
        EXPECT_TRUE(Hears(guest, 1));
        return guest;
    }

    [[nodiscard]] bool PollUntil(const std::function<bool()>& condition) {
        return WaitFor([&] { return std::ranges::for_each(_ends, &End::Poll), condition(); });
    }

    // The count is the total since the end was made, not the number of new events.
    [[nodiscard]] bool Hears(const End& end, std::size_t count) {
        return PollUntil([&] { return end.Heard.size() >= count; });
    }

    TestServer _server;
    RelayPlayer _owner{_server.Url()};
    // A list, because the tests hold references to several ends while more are added, and a vector
    // would move them. As the last member it is destroyed first, while the server still runs.
    std::list<End> _ends;
};

TEST_F(Relaying, APeerReachesOnlyItsOwnLobbyAndOnlyWithItsOwnKey) {
    const auto lobby = _owner.Host();
    const auto otherLobby = RelayPlayer(_server.Url()).Host();
    End& host = Host(lobby.Pass);
    End& otherHost = Host(otherLobby.Pass);
    End& guest = Join(lobby.Code);
    End& otherGuest = Join(otherLobby.Code);

    RelayPlayer intruder(_server.Url());
    const RelayPass honest = intruder.Join(lobby.Code);
    // Starts from a pass that the relay would accept and changes it in one respect, so that a
    // refusal can be put down to that change.
    const auto forge = [&](const std::function<void(RelayPass&)>& change) {
        RelayPass pass = honest;
        change(pass);
        return pass;
    };
    const std::pair<const char*, RelayPass> forgeries[] = {
        {"no key", forge([](RelayPass& pass) { pass.Key.assign(32, 0); })},
        {"another lobby's key", forge([&](RelayPass& pass) { pass.AllocationId = otherLobby.Pass.AllocationId; })},
        {"no such lobby", forge([](RelayPass& pass) { pass.AllocationId[0] ^= 1; })},
        {"another identity", forge([](RelayPass& pass) { pass.ConnectionData.back() ^= 1; })},
        {"the host's seat", forge([&](RelayPass& pass) { pass.ConnectionData = lobby.Pass.ConnectionData; })},
        {"a second host", lobby.Pass},
        {"an expired seat", forge([&](RelayPass& pass) {
             // The key is worked out anew for the expired seat. With the old key the pass would be
             // refused for the mismatch, and the expiry, 100 seconds ago, would go untested.
             Connection db = _server.Connect();
             pass.ConnectionData = Seat{false, UnixSeconds() - 100, intruder.AccountId}.Write();
             std::ranges::copy(FindLobby(db, lobby.Code)->Place.KeyFor(pass.ConnectionData), pass.Key.begin());
         })},
    };
    for (const auto& [what, pass] : forgeries) {
        End& stranger = Guest(pass);
        ASSERT_TRUE(Hears(stranger, 1));
        EXPECT_THAT(stranger.Heard, ElementsAre("disconnect")) << what;
    }

    // The first guest of every lobby has the same id.
    host.Say("down");
    guest.Say("up");
    otherHost.Say("other down");
    otherGuest.Say("other up");
    ASSERT_TRUE(Hears(host, 2) && Hears(guest, 2) && Hears(otherHost, 2) && Hears(otherGuest, 2));
    EXPECT_THAT(host.Heard, ElementsAre("connect", "up"));
    EXPECT_THAT(guest.Heard, ElementsAre("connect", "down"));
    EXPECT_THAT(otherHost.Heard, ElementsAre("connect", "other up"));
    EXPECT_THAT(otherGuest.Heard, ElementsAre("connect", "other down"));
}

TEST_F(Relaying, WhateverComesInPlaceOfAProofEndsTheConnection) {
    const auto lobby = _owner.Host();
    End& host = Host(lobby.Pass);
    for (const Bytes& packet : {Bytes{1}, Bytes{1, 0, 0, 7}, Bytes{3, 1, 0}, Bytes{4, 1, 0, 7}, Bytes(99, 255)}) {
        UdpTransport stranger(lobby.Pass.Address, lobby.Pass.Port);
        ASSERT_TRUE(stranger.Connect());
        int packetsReceived = 0;
        // This transport isn't in the list of ends, so the condition polls it itself. It answers
        // the first data packet with the bad one and waits to be disconnected; a second data
        // packet would raise the count and fail the check below.
        ASSERT_TRUE(PollUntil([&] {
            const auto event = stranger.Poll();
            if (event && event->Type == Data && ++packetsReceived == 1)
                stranger.Send(event->Peer, packet, Delivery::Reliable);
            return event && event->Type == Disconnect;
        }));
        EXPECT_EQ(packetsReceived, 1) << "The challenge, and nothing else.";
    }
    // The host hears nothing of connections that fail before they are proven.
    EXPECT_THAT(host.Heard, IsEmpty());
}

TEST_F(Relaying, TheLimitCountsGuestsOncePerAccountAndAFloodCostsTheSenderItsPlace) {
    // The limit is two guests, not counting the host: the returning player and the flooder get in,
    // and a third is refused.
    const auto lobby = _owner.Host(2);
    End& host = Host(lobby.Pass);
    RelayPlayer returning(_server.Url());
    End& first = Guest(returning.Join(lobby.Code));
    ASSERT_TRUE(Hears(first, 1));
    End& flooder = Join(lobby.Code);
    EXPECT_THAT(Join(lobby.Code).Heard, ElementsAre("disconnect"));

    // The lobby is full, but this account already has a place. Its new connection takes over and
    // the old one is dropped, which the host hears as a disconnect and a connect.
    End& again = Guest(returning.Join(lobby.Code));
    ASSERT_TRUE(Hears(again, 1) && Hears(first, 2) && Hears(host, 4));
    EXPECT_THAT(host.Heard, ElementsAre("connect", "connect", "disconnect", "connect"));
    // Ids aren't reused: the first connection was 1 and the flooder is 2, so the returning player
    // is now 3 although 1 is free.
    EXPECT_EQ(host.Line.VerifiedIdentity(3), returning.AccountId);

    // One message of 200,000 bytes costs the flooder its connection, while the other guest's log
    // stays as it was.
    flooder.Say(std::string(200'000, 'x'));
    ASSERT_TRUE(Hears(flooder, 2) && Hears(host, 5));
    EXPECT_EQ(host.Heard.back(), "disconnect");
    EXPECT_THAT(again.Heard, ElementsAre("connect"));
}

// A reliable message that is lost again and again must not wait so long for its next repeat that the wait alone passes
// for silence, while everything else still gets through.
TEST_F(Relaying, APeerWhoseLineKeepsComingBackIsNeverLetGo) {
    using namespace std::chrono_literals;
    using Clock = std::chrono::steady_clock;
    const auto lobby = _owner.Host();
    End& host = Host(lobby.Pass);
    RelayPass pass = RelayPlayer(_server.Url()).Join(lobby.Code);
    // Never out for as long as the relay or the peers wait for an answer.
    const UdpProxy tunnels(pass.Port, {.Delay = 40ms, .OutageEvery = 5s, .Outage = 3500ms});
    // Only the guest goes through the tunnel; the host keeps the real port in its own pass.
    pass.Port = tunnels.Port();
    End& guest = Guest(pass);
    ASSERT_TRUE(Hears(guest, 1) && Hears(host, 1));

    // Starts with what each end hears first, so that the whole logs can be compared with it. It
    // also makes the first message "1", as the size is 1 by then.
    std::vector<std::string> said{"connect"};
    const Clock::time_point start = Clock::now();
    Clock::time_point lastSaid = start;
    ASSERT_TRUE(WaitFor(
        [&] {
            std::ranges::for_each(_ends, &End::Poll);
            if (Clock::now() - lastSaid >= 100ms) {
                said.push_back(std::to_string(said.size()));
                guest.Say(said.back());
                host.Say(said.back());
                lastSaid = Clock::now();
            }
            // With an outage every 5 seconds, 40 seconds make about eight of them.
            return Clock::now() - start > 40s;
        },
        50));
    // A disconnect ends the wait too, since the rest would not come any more. The counts below
    // then show which end was let go.
    const auto hasHeardAll = [&](const End& end) {
        return end.Heard.size() >= said.size() || std::ranges::count(end.Heard, "disconnect") > 0;
    };
    EXPECT_TRUE(PollUntil([&] { return hasHeardAll(guest) && hasHeardAll(host); }));
    EXPECT_EQ(std::ranges::count(guest.Heard, "disconnect"), 0);
    EXPECT_EQ(std::ranges::count(host.Heard, "disconnect"), 0);
    EXPECT_EQ(guest.Heard, said);
    EXPECT_EQ(host.Heard, said);
}

TEST_F(Relaying, ACodeWorksInAnyCaseOnEveryServerOfTheDatabaseUntilItsHostLeaves) {
    const auto database = std::make_shared<TestDatabase>(DatabaseKind::Postgres);
    // Two servers share one database: the lobby is hosted through the first, while the guest asks
    // the second for its pass.
    const TestServer hostsServer({.Database = database});
    const TestServer guestsServer({.Database = database});
    const auto lobby = RelayPlayer(hostsServer.Url()).Host();
    EXPECT_EQ(rules::ParseJoinCode(lobby.Code), lobby.Code);

    RelayPlayer player(guestsServer.Url());
    End& guest = Guest(player.Join(QString::fromStdString(lobby.Code).toLower().toStdString()));
    End& host = Host(lobby.Pass);
    ASSERT_TRUE(Hears(host, 1));
    host.Say("last words");
    host.Line.Disconnect(1);
    // The connection must be gone before the transport is closed, or the last words might still be
    // on their way.
    ASSERT_TRUE(PollUntil([&] { return !host.Line.HasConnections(); }));
    host.Line.Close();
    ASSERT_TRUE(Hears(guest, 3));
    EXPECT_THAT(guest.Heard, ElementsAre("connect", "last words", "disconnect"));

    Connection db = guestsServer.Connect();
    // The lobby may leave the database a little after its host, so this waits for that before the
    // code is tried again.
    ASSERT_TRUE(PollUntil([&] { return !FindLobby(db, lobby.Code); }));
    EXPECT_EQ(player.Try("relay/join", {{"joinCode", lobby.Code}}).Reason(), NoSuchLobby);
}

TEST_F(Relaying, HostingNeedsAnAccessTokenAndGuessingCodesIsThrottled) {
    EXPECT_FALSE(
        _owner.Run("services/HostRelayServer", {{"accessToken", "x"}, {"maxConnections", 8}}).contains("joinCode"));
    const Json rightCode{{"joinCode", _owner.Host().Code}};
    // A right code is not enough without a session.
    EXPECT_EQ(ApiClient(_server.Url()).Try("relay/join", rightCode).Reason(), NoSession);

    RelayPlayer guesser(_server.Url());
    // Every other guess isn't even shaped like a code, and those count as well: after 20 of them
    // the right code is refused too.
    for (int guess = 0; guess < 20; ++guess)
        ASSERT_EQ(guesser.Try("relay/join", {{"joinCode", guess % 2 ? "' OR 1" : "333333"}}).Reason(), NoSuchLobby);
    EXPECT_EQ(guesser.Try("relay/join", rightCode).Reason(), TooManyRequests);
    // Another player on the same machine gets in with the same code, so the count doesn't go by
    // address.
    EXPECT_EQ(RelayPlayer(_server.Url()).Try("relay/join", rightCode).Reason(), 0);
}

} // namespace
} // namespace pw
