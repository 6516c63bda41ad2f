/*
 * Drives the life of a connection between peers of one process: approval, refusal, leaving,
 * shutdown, restart and failed starts. The tests act on the host or a guest, then wait for journal
 * lines, a disconnect reason or a log message. Object and client ids are written out as numbers,
 * so the order in which peers join and objects spawn matters.
 */
#include "Tests/Platform/Net/NetTest.h"
#include "Tests/Support/UdpProxy.h"

#include <fstream>

namespace pw {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Connection = NetTest;

TEST_F(Connection, EveryClientPassesApprovalAndARefusedOneHearsWhy) {
    std::map<ClientId, std::string> payloads;
    Host.ConnectionData = "the host";
    Host.ConnectionApprovalEvent.Subscribe(
        this, [&](const ConnectionApprovalRequest& request, ConnectionApprovalResponse& response) {
            payloads[request.ClientNetworkId] = request.Payload;
            // A handler that throws counts as a refusal: the guest hears "refused", and the host
            // logs the message once and carries on.
            if (request.Payload == "trouble")
                throw Exception("The approval broke.");
            response = {.Approved = request.Payload != "late", .CreatePlayerObject = true, .Reason = "LobbyFull"};
        });
    StartHost();

    // Far larger than an ordinary network packet, so the payload has to arrive whole after being
    // split up.
    const std::string longPayload(20'000, 'x');
    NetworkManager& admitted = StartGuest(longPayload);
    ASSERT_TRUE(WaitFor([&] { return admitted.IsConnectedClient(); }));
    EXPECT_TRUE(admitted.GetPlayerObject(1)->Require<Probe>().IsLocalPlayer());
    EXPECT_FALSE(admitted.GetPlayerObject(0)->Require<Probe>().IsLocalPlayer());
    ClearJournals();

    NetworkManager& refused = StartGuest("late");
    EXPECT_THAT(TakeJournal(refused, 1), ElementsAre("refused"));
    EXPECT_EQ(refused.DisconnectReason(), "LobbyFull");
    EXPECT_FALSE(refused.IsListening());

    EXPECT_THAT(TakeJournal(StartGuest("trouble"), 1), ElementsAre("refused"));
    EXPECT_EQ(TakeLog("The approval broke."), 1);

    // The host's own client passes through the same approval as client 0. Refused guests use up
    // ids 2 and 3, yet do not appear among the connected clients below.
    EXPECT_EQ(payloads,
              (std::map<ClientId, std::string>{{0, "the host"}, {1, longPayload}, {2, "late"}, {3, "trouble"}}));
    EXPECT_THAT(Host.ConnectedClientsIds(), ElementsAre(0, 1));
    EXPECT_THAT(TakeJournal(Host), IsEmpty());
}

TEST_F(Connection, AGuestOfAnotherVersionIsRefused) {
    // Only the tick rate differs from the guest's, and that alone makes the two incompatible.
    Host.TickRate = 30;
    StartHost();
    NetworkManager& guest = StartGuest();
    EXPECT_THAT(TakeJournal(guest, 1), ElementsAre("refused"));
    EXPECT_EQ(guest.DisconnectReason(), NetworkManager::VersionMismatchReason);
}

TEST_F(Connection, ALeavingGuestIsReportedBeforeItsObjectsGoAndKeptOnesPassToTheServer) {
    StartHost();
    NetworkManager& guest = Join();
    SpawnProbe(1);
    Probe& kept = SpawnProbe(1);
    kept.GetNetworkObject().DontDestroyWithOwner = true;
    // The players hold ids 1 and 2, the probes 3 and 4. Waiting for the last one keeps spawn lines
    // out of the journals cleared next.
    ASSERT_TRUE(WaitFor([&] { return Find(guest, 4); }));
    ClearJournals();

    // Sent just before the shutdown, the call must still reach the host ahead of the news that its
    // sender left.
    Find(guest, 4)->OwnerRpc("goodbye");
    guest.Shutdown();

    EXPECT_THAT(TakeJournal(Host, 5),
                ElementsAre("#4 goodbye from 1", "client 1 left", "#2 despawned", "#3 despawned", "#4 gained"));
    // The guest takes down its own copies in reverse order of spawning, the kept object included,
    // since that one survives on the host alone.
    EXPECT_THAT(TakeJournal(guest), ElementsAre("#4 despawned", "#3 despawned", "#2 despawned", "#1 despawned"));
    EXPECT_TRUE(kept.IsOwner());
}

TEST_F(Connection, AReasonArrivesOverABadLineThoughTheHostShutsDownAtOnce) {
    using namespace std::chrono_literals;
    StartHost();
    UdpProxy proxy(HostPort, {.Delay = 30ms, .Jitter = 25ms, .Loss = 0.05});
    std::vector<NetworkManager*> guests{&Join(proxy.Port()), &Join(proxy.Port()), &Join(proxy.Port())};

    for (const ClientId client : Host.ConnectedClientsIds())
        Host.DisconnectClient(client, "ServerShutdown");
    // No frame passes between the disconnects and the shutdown, so the reasons must still get
    // through, resends included, after the host has stopped.
    Host.Shutdown();

    for (const NetworkManager* guest : guests) {
        ASSERT_TRUE(WaitFor([&] { return !guest->IsListening(); }));
        EXPECT_EQ(guest->DisconnectReason(), "ServerShutdown");
    }
}

TEST_F(Connection, AHostCanStartAgainOnItsPortInTheFrameThatItShutDown) {
    StartHost();
    NetworkManager& first = Join();
    Host.Shutdown();
    // The first start stored the port it was given in HostPort, so this one asks for the very same
    // port while the first guest may still be talking to it.
    StartHost();

    EXPECT_EQ(Host.LocalTime().Tick, 0);
    // Client ids start over with the new session.
    EXPECT_EQ(Join().LocalClientId(), 1u);
    EXPECT_TRUE(WaitFor([&] { return !first.IsListening(); }));
}

TEST_F(Connection, AStartThatCannotWorkSaysSoAndLeavesNothingRunning) {
    StartHost();
    NetworkManager& second = AddPeer();
    second.SetTransport(std::make_shared<UdpTransport>("127.0.0.1", HostPort));
    EXPECT_FALSE(second.StartHost());
    EXPECT_EQ(TakeLog("Could not open a socket"), 1);

    // Without a transport no socket can fail, which leaves approval as the only obstacle. The
    // empty handler never sets Approved, so the host refuses its own client and the start fails.
    second.SetTransport(nullptr);
    second.ConnectionApprovalEvent.Subscribe(this, [] {});
    EXPECT_FALSE(second.StartHost());
    EXPECT_EQ(TakeLog("own client was refused"), 1);
    EXPECT_FALSE(second.IsListening());
}

TEST_F(Connection, AGuestThatReachesNobodyGivesUp) {
    // A loss of 1 drops every packet. Nobody answers, so the guest ends as refused but with an
    // empty reason.
    const UdpProxy deadLine(FreeUdpPort(), {.Loss = 1});
    NetworkManager& guest = StartGuest({}, deadLine.Port());
    EXPECT_THAT(TakeJournal(guest, 1), ElementsAre("refused"));
    EXPECT_EQ(guest.DisconnectReason(), "");
}

TEST_F(Connection, APortKeptForAGameCannotBeGivenToAnotherSocketMeanwhile) {
    // A socket bound to port 0, in this process or another test's, is given a port of the ephemeral range.
    std::ifstream range("/proc/sys/net/ipv4/ip_local_port_range");
    int low = 0, high = 0;
    ASSERT_TRUE(range >> low >> high);
    // The two ports must also differ from each other, or two games set up side by side would
    // collide.
    const std::uint16_t first = FreeUdpPort(), second = FreeUdpPort();
    for (const int port : {first, second})
        EXPECT_TRUE(port < low || port > high) << port << " lies in " << low << " to " << high;
    EXPECT_NE(first, second);
}

} // namespace
} // namespace pw
