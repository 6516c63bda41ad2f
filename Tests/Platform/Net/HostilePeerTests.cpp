/*
 * Sends forged, damaged and random messages to a host, and some to a guest, and checks that they
 * are dropped without harm to the session. The fixture sets up a host with two guests, one of
 * which serves as the source of bad packets. A typical test injects its packets, calls
 * ExpectNothingHappened to prove that no trace was left, then counts the log lines. That order
 * matters, because the closing call also waits until the injected packets have been handled.
 */
#include "Platform/Net/Session/Protocol.h"
#include "Tests/Platform/Net/NetTest.h"

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <random>

namespace pw {
namespace {

using testing::ElementsAre;

// The places of a probe's calls.
constexpr unsigned AnyoneCall = 0, OwnerCall = 1, HostCall = 2, GuestsCall = 3, ChosenCall = 4;

// Wraps one message as a block, the framing that the receiver expects. Tests that need broken
// framing cut the result or skip this step.
Bytes Packet(const ByteWriter& message) {
    ByteWriter packet;
    packet.WriteBlock(message.Data());
    return packet.Take();
}

ByteWriter Call(ObjectId object, unsigned call, const std::string& text) {
    return StartMessage(MessageType::Call, object, 0u, call, text);
}

// Joining in this order fixes the ids that the tests rely on: the honest guest is client 1 with
// player object 2, the rogue is client 2 with player object 3, and the host's player is object 1.
class HostilePeer : public NetTest {
protected:
    HostilePeer() {
        StartHost();
        Honest = &Join();
        Rogue = &Join();
        // The honest guest may learn of the rogue's player after the rogue has joined. Without
        // this wait, that spawn line could land in a journal already cleared.
        EXPECT_TRUE(WaitFor([&] { return Honest->GetPlayerObject(2); }));
        ClearJournals();
    }

    /// On the rogue's approved connection, but past its network manager.
    void Inject(ByteView packet) { Rogue->GetTransport()->Send(1, packet, Delivery::Reliable); }

    /// Everything injected so far has been dropped, and both guests are still served.
    void ExpectNothingHappened() {
        // A legitimate call on the rogue's own object, sent down the same reliable connection,
        // marks the end of the injected packets. Had an earlier one taken effect on the host's
        // probes, its line would stand before this one and the exact match would fail.
        Inject(Packet(Call(3, OwnerCall, "done")));
        EXPECT_THAT(TakeJournal(Host, 1), ElementsAre("#3 done from 2"));
        Find(Host, 1)->GuestsRpc("playing on");
        EXPECT_THAT(TakeJournal(*Honest, 1), ElementsAre("#1 playing on from 0"));
        EXPECT_THAT(Host.ConnectedClientsIds(), ElementsAre(0, 1, 2));
    }

    /// Opens a new connection that sends this first, and waits for the host to close it.
    void ExpectToBeThrownOutFor(const Bytes& packet) {
        UdpTransport stranger("127.0.0.1", HostPort);
        ASSERT_TRUE(stranger.Connect());
        EXPECT_TRUE(WaitFor([&] {
            const auto event = stranger.Poll();
            // The packet goes out as soon as the connection opens, so it takes the place of the
            // greeting that the host expects first.
            if (event && event->Type == TransportEventType::Connect)
                stranger.Send(event->Peer, packet, Delivery::Reliable);
            return event && event->Type == TransportEventType::Disconnect;
        }));
    }

    Bytes RandomBytes(std::size_t count, int limit = 256) {
        Bytes bytes(count);
        // The limit is exclusive: 5 gives values from 0 to 4.
        std::ranges::generate(bytes, [&] { return _random() % limit; });
        return bytes;
    }

    NetworkManager* Honest = nullptr;
    NetworkManager* Rogue = nullptr;

private:
    // Default seeding yields the same sequence in each run, so a failure can be repeated.
    std::mt19937 _random;
};

TEST_F(HostilePeer, AGuestCannotActAsTheServerOrAsAnotherOwner) {
    Inject(Packet(Call(2, OwnerCall, "as its neighbour")));
    Inject(Packet(Call(1, OwnerCall, "as the host's player")));
    // The rogue owns object 3, but these calls accept only the server as sender, so ownership does
    // not help.
    for (const unsigned call : {HostCall, GuestsCall, ChosenCall})
        Inject(Packet(Call(3, call, "as the server")));
    Inject(Packet(StartMessage(MessageType::Variable, ObjectId{3}, 0u, 0u, 99)));
    Inject(Packet(StartMessage(MessageType::Despawn, ObjectId{2})));
    Inject(Packet(StartMessage(MessageType::Owner, ObjectId{2}, ClientId{2})));
    Inject(Packet(StartMessage(MessageType::Farewell, std::string("bye"))));

    ExpectNothingHappened();
    // Two calls on objects of others, three server calls and four server messages make nine, each
    // logged once.
    EXPECT_EQ(TakeLog("Dropped a message from client 2"), 9);
}

TEST_F(HostilePeer, TruncatedOversizedAndRandomMessagesAreDropped) {
    const Bytes whole = Call(3, AnyoneCall, "whole").Take();
    // Each proper prefix is tried in two ways: as a shortened message inside a sound block, and as
    // a block that ends too early.
    for (std::size_t size = 0; size < whole.size(); ++size) {
        ByteWriter cut;
        cut.WriteBytes(ByteView(whole).first(size));
        Inject(Packet(cut));
        Inject(ByteView(Packet(Call(3, AnyoneCall, "whole"))).first(size + 1));
    }

    // A complete call followed by one extra value must be refused as well, not run with the rest
    // ignored.
    ByteWriter padded = Call(3, AnyoneCall, "padded");
    padded.Write(true);
    Inject(Packet(padded));
    // The text alone has as many characters as the limit allows, so with the call's header the
    // message exceeds it.
    Inject(Packet(Call(3, AnyoneCall, std::string(NetworkManager::MaxGuestMessageSize, 'x'))));
    Inject(Packet(Call(3, 200, "no such call")));
    Inject(Packet(Call(77, AnyoneCall, "no such object")));

    for (std::size_t size = 1; size < 300; ++size) {
        Inject(RandomBytes(size));
        // Small values get further: they name real objects and calls.
        ByteWriter plausible = StartMessage(MessageType::Call);
        plausible.WriteBytes(RandomBytes(size % 7, 5));
        Inject(Packet(plausible));
    }

    ExpectNothingHappened();
    // Hundreds of messages were dropped, but only ten lines reach the log.
    EXPECT_EQ(TakeLog("Dropped a message"), 10) << "A guest must not be able to flood the log.";
}

TEST_F(HostilePeer, AConnectionThatDoesNotBeginWithAProperHelloIsClosed) {
    ExpectToBeThrownOutFor(Packet(Call(1, AnyoneCall, "unapproved")));
    ExpectToBeThrownOutFor(Packet(StartMessage(MessageType::Hello)));
    ExpectToBeThrownOutFor(RandomBytes(500));
    // A guest with a regular network manager is held to the same size limit, here through its
    // connection data.
    EXPECT_THAT(TakeJournal(StartGuest(std::string(NetworkManager::MaxGuestMessageSize, 'x')), 1),
                ElementsAre("refused"));

    bool isConnected = false;
    Host.TransportConnectionEvent.Subscribe(this, [&] { isConnected = true; });
    UdpTransport silent("127.0.0.1", HostPort);
    ASSERT_TRUE(silent.Connect());
    // Polling inside the condition keeps the silent side's transport working while the host is
    // awaited. It connects but never sends a greeting.
    ASSERT_TRUE(WaitFor([&] { return silent.Poll(), isConnected; }));
    // Eleven seconds must be enough for the host to lose patience with a connection that says
    // nothing.
    StepSeconds(11);
    EXPECT_TRUE(WaitFor([&] { return silent.Poll(), !silent.HasConnections(); }));

    ExpectNothingHappened();
}

TEST_F(HostilePeer, StrayDatagramsOfAnySizeDoNotStopTheHost) {
    const int stray = socket(AF_INET, SOCK_DGRAM, 0);
    const sockaddr_in host{.sin_family = AF_INET, .sin_port = htons(HostPort), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    for (int round = 0; round < 100; ++round) {
        for (const std::size_t size : {0, 1, 3, 48, 1400, 4097, 60'000}) {
            const Bytes noise = RandomBytes(size);
            sendto(stray, noise.data(), noise.size(), 0, reinterpret_cast<const sockaddr*>(&host), sizeof host);
        }
        // Stepping after each round makes the host read the noise in portions, 700 datagrams in
        // total.
        Step();
    }
    close(stray);

    ExpectNothingHappened();
}

TEST_F(HostilePeer, AGuestSurvivesNonsenseFromItsHost) {
    const auto send = [&](const ByteWriter& message) {
        Host.GetTransport()->Send(1, Packet(message), Delivery::Reliable);
    };
    send(StartMessage(MessageType::Spawn, ObjectId{9}, ClientId{0}, false, true, 50u));
    send(StartMessage(MessageType::Spawn, ObjectId{9}, ClientId{0}, false, true, 0u));
    // Object 1 already exists on the guest as the host's player, so a second spawn under that id
    // must not replace it.
    send(StartMessage(MessageType::Spawn, ObjectId{1}, ClientId{0}, false, true, 0u, 0, 0u, 0u));
    send(StartMessage(MessageType::Variable, ObjectId{1}, 0u, 2u, std::uint8_t{1}, 5u));
    // The guest was admitted long ago, and a second welcome must not change its id.
    send(StartMessage(MessageType::Welcome, ClientId{7}, 0u, 0u));
    send(Call(1, HostCall, "meant for a server"));

    ExpectNothingHappened();
    EXPECT_EQ(TakeLog("Dropped a message from the server"), 6);
    // The refused spawns must not leave a half-made object behind.
    EXPECT_EQ(Honest->FindSpawned(9), nullptr);
}

} // namespace
} // namespace pw
