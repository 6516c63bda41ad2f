/*
 * Checks what guests see of the host's objects: spawns, variable and list changes, calls,
 * ownership and despawns, in the right order. The tests change a probe on the host and compare the
 * journals of both sides line by line. Joining a guest adds its player object, so ids count up
 * from 1 across players and probes alike.
 */
#include "Platform/Scene/Scenes.h"
#include "Tests/Platform/Net/NetTest.h"
#include "Tests/Support/UdpProxy.h"

namespace pw {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Replication = NetTest;

TEST_F(Replication, ASpawnCarriesTheWritesOfItsFrameAndEverythingElseKeepsItsOrder) {
    StartHost();
    NetworkManager& guest = Join();
    ClearJournals();

    Probe& probe = SpawnProbe();
    probe.GuestsRpc("hello");
    // Written in the frame of the spawn, so the guest gets 7 as part of the spawn and never sees a
    // change from 0 to 7. The same goes for "early", while the call before them still arrives as a
    // call of its own.
    probe.Number.SetValue(7);
    probe.Words.Add("early");
    Step();
    probe.Number.SetValue(8);
    // Setting an equal value raises no event and sends nothing: the journals show a single "7 ->
    // 8".
    probe.Number.SetValue(8);
    probe.GuestsRpc("between");
    probe.Words.Add("late");
    probe.Words.Remove("early");
    probe.GetNetworkObject().ChangeOwnership(1);

    // The host records its own changes immediately, so no count to wait for is needed.
    EXPECT_THAT(TakeJournal(Host), ElementsAre("#3 spawned with 0", "#3 0 -> 7", "#3 added early", "#3 7 -> 8",
                                               "#3 added late", "#3 removed early", "#3 lost"));
    EXPECT_THAT(TakeJournal(guest, 7),
                ElementsAre("#3 spawned with 7", "#3 hello from 0", "#3 7 -> 8", "#3 between from 0", "#3 added late",
                            "#3 removed early", "#3 gained"));
    // A Ref, unlike a plain pointer, turns false once its object is destroyed, which the end of
    // the test relies on.
    const Ref<Probe> copy = Find(guest, 3);
    EXPECT_THAT(copy->Words.Snapshot(), ElementsAre("late"));
    EXPECT_THROW(copy->Number.SetValue(1), InvalidOperationException);
    EXPECT_THROW(copy->GetNetworkObject().Despawn(), InvalidOperationException);

    probe.Words.Clear();
    probe.Object().Destroy();
    EXPECT_THAT(TakeJournal(guest, 2), ElementsAre("#3 cleared", "#3 despawned"));
    EXPECT_FALSE(copy);
}

TEST_F(Replication, AnObjectMayComeAndGoWithinOneFrame) {
    StartHost();
    NetworkManager& guest = Join();
    ClearJournals();

    Probe& probe = SpawnProbe();
    const NetworkReference<Probe> reference = probe;
    probe.Number.SetValue(5);
    probe.GetNetworkObject().Despawn();

    EXPECT_EQ(reference.TryGet(), nullptr);
    // The object is gone on the host before anything was sent, yet the guest still gets the full
    // sequence, with the value that it held.
    EXPECT_THAT(TakeJournal(guest, 2), ElementsAre("#3 spawned with 5", "#3 despawned"));
}

TEST_F(Replication, ALateJoinerHasEveryObjectAndValueBeforeAnySpawnHook) {
    StartHost();
    Probe& first = SpawnProbe();
    Probe& second = SpawnProbe();
    first.Partner.SetValue(second);
    second.Number.SetValue(4);
    Host.ClientConnectedEvent.Subscribe(this, [&](ClientId client) {
        // This write falls right at the moment of joining. It must reach the guest exactly once,
        // within the initial state, and not again as a change: the journal has no "added" line and
        // the list holds one entry.
        first.Words.Add("once");
        first.ChosenRpc("welcome", {{client}});
    });

    NetworkManager& guest = Join();

    // Object 2 reports its partner's 4 before object 3 has run its own spawn hook, so objects and
    // values were complete before the first hook.
    EXPECT_THAT(TakeJournal(guest, 5), ElementsAre("#1 spawned with 0", "#2 spawned with 0, partner has 4",
                                                   "#3 spawned with 4", "#4 spawned with 0", "#2 welcome from 0"));
    EXPECT_THAT(Find(guest, 2)->Words.Snapshot(), ElementsAre("once"));
}

TEST_F(Replication, AnObjectOfTheSceneIsMatchedByItsKeyAndOutlastsTheSession) {
    WriteAsset("Templates/Fixture.qml", R"(WorldObject { NetworkObject { sceneKey: "Board" } Probe {} })");
    Probe& board = Instantiate<Probe>("Fixture");
    StartHost();
    board.Number.SetValue(3);

    // The peers share one process, and the only board is already spawned by the host. The guest
    // finds no free object with the key "Board" and is refused.
    EXPECT_THAT(TakeJournal(StartGuest(), 1), ElementsAre("refused"));
    EXPECT_EQ(TakeLog("No loaded scene holds the network object 'Board'"), 1);

    // A second instance with the same key gives the guest one to claim. It takes on the host's
    // state instead of a new object being created from a template.
    const Ref<Probe> copy = &Instantiate<Probe>("Fixture");
    NetworkManager& guest = Join();
    EXPECT_EQ(Find(guest, 1), copy);
    EXPECT_EQ(copy->Number.Value(), 3);

    guest.Shutdown();
    Step();
    // The copy can still be used here: the end of the session unspawns an object of the scene but
    // does not destroy it.
    EXPECT_FALSE(copy->IsSpawned());
}

TEST_F(Replication, CallsReachExactlyTheirTargets) {
    StartHost();
    NetworkManager& one = Join();
    NetworkManager& two = Join();
    // Guest one must have seen the player of guest two before the journals are cleared, or its
    // spawn line would turn up later.
    ASSERT_TRUE(WaitFor([&] { return one.GetPlayerObject(2); }));
    ClearJournals();

    Probe& probe = *Find(Host, 1);
    probe.HostRpc("server");
    // Addressed to the host, to guest two and to a client that does not exist. The unknown id is
    // ignored and guest one hears nothing.
    probe.ChosenRpc("chosen", {{0, 2, 99}});
    probe.GuestsRpc("guests");

    EXPECT_THAT(TakeJournal(Host), ElementsAre("#1 server from 0", "#1 chosen from 0"));
    EXPECT_THAT(TakeJournal(one, 1), ElementsAre("#1 guests from 0"));
    EXPECT_THAT(TakeJournal(two, 2), ElementsAre("#1 chosen from 0", "#1 guests from 0"));

    Host.Shutdown();
    Step();
    Probe& unspawned = Instantiate<Probe>("Probe");
    ClearJournals();
    // Calling on an object that is not spawned neither throws nor runs the handler.
    unspawned.HostRpc("nobody listens");
    EXPECT_THAT(TakeJournal(Host), IsEmpty());
}

TEST_F(Replication, NothingIsLostOrReorderedOnABadLine) {
    using namespace std::chrono_literals;
    StartHost();
    UdpProxy proxy(HostPort, {.Delay = 100ms, .Jitter = 30ms, .Loss = 0.05});
    NetworkManager& guest = Join(proxy.Port());
    ClearJournals();

    Journal down, up;
    for (int count = 1; count <= 100; ++count) {
        // The 50th text is 10,002 characters long, so one big message has to keep its place among
        // small ones.
        const std::string text = std::to_string(count) + std::string(count == 50 ? 10'000 : 0, '!');
        Find(Host, 1)->Number.SetValue(count);
        Find(Host, 1)->GuestsRpc(text);
        Find(guest, 2)->OwnerRpc(text);
        down.push_back(fmt::format("#1 {} -> {}", count - 1, count));
        down.push_back(fmt::format("#1 {} from 0", text));
        up.push_back(fmt::format("#2 {} from 1", text));
        Step();
    }

    EXPECT_EQ(TakeJournal(guest, down.size()), down);
    // The host also notes its own 100 changes of Number, so 200 lines are awaited. Those of object
    // 1 are then removed, leaving the guest's calls.
    Journal heard = TakeJournal(Host, 2 * up.size());
    std::erase_if(heard, [](const std::string& line) { return line.starts_with("#1"); });
    EXPECT_EQ(heard, up);
}

} // namespace
} // namespace pw
