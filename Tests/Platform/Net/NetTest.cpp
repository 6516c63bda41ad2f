/*
 * Implements the probe that records network events and the fixture that runs several peers in one
 * process. Probes and disconnect handlers append lines to a static map of journals keyed by peer,
 * which tests wait on and empty through TakeJournal. StartHost has to come before a guest starts
 * without a port of its own, because it fills in HostPort.
 */
#include "Tests/Platform/Net/NetTest.h"

#include "Platform/Scene/WorldObject.h"

namespace pw {

PW_QML_TYPE(Probe)

void Probe::OnCreated() {
    Number.OnValueChanged.Subscribe(this, [this](int from, int to) { Note(fmt::format("{} -> {}", from, to)); });
    Words.OnListChanged.Subscribe(this, [this](const NetworkListEvent<std::string>& change) {
        // Indexed by the change type, so the order must follow that enumeration. "cleared" has no
        // trailing space because no value follows it.
        constexpr const char* verbs[] = {"added ", "removed ", "cleared"};
        Note(verbs[static_cast<int>(change.Type)] + change.Value);
    });
}

void Probe::OnSpawnedOnNetwork() {
    // The partner is looked up in the probe's own network, so the line shows whether it was
    // already there, with its value, when this hook ran. An unset partner adds nothing.
    const Probe* partner = Partner.Value().TryGet(Network());
    Note(fmt::format("spawned with {}", Number.Value()) +
         (partner ? fmt::format(", partner has {}", partner->Number.Value()) : ""));
}

void Probe::Note(const std::string& text) const {
    Journals[Network()].push_back(fmt::format("#{} {}", NetworkObjectId(), text));
}

NetTest::NetTest() : Host(AddPeer()) {
    for (const char* key : {"Templates/Player.qml", "Templates/Probe.qml"})
        WriteAsset(key, "WorldObject { NetworkObject {} Probe {} }");
}

NetTest::~NetTest() {
    // The engine outlives this part of the fixture, and its last events must not reach a test's dead locals.
    EndLife();
}

NetworkManager& NetTest::AddPeer() {
    auto& peer = WorldObject::Create("Peer").AddComponent<NetworkManager>();
    peer.PlayerTemplate = "Player";
    peer.NetworkTemplates = {"Probe"};
    // The map is static and outlives each fixture, so a new peer could sit at the address of an
    // earlier one and inherit its lines.
    Probe::Journals[&peer].clear();
    peer.ClientDisconnectedEvent.Subscribe(this, [&peer](ClientId client) {
        Probe::Journals[&peer].push_back(client == NoClientId ? "refused" : fmt::format("client {} left", client));
    });
    return peer;
}

void NetTest::StartHost() {
    // HostPort is 0 at first, which lets the system choose. The chosen port is stored below, so a
    // restart reuses it.
    const auto transport = std::make_shared<UdpTransport>("127.0.0.1", HostPort);
    Host.SetTransport(transport);
    ASSERT_TRUE(Host.StartHost());
    HostPort = transport->Port();
}

NetworkManager& NetTest::StartGuest(std::string connectionData, std::uint16_t port) {
    NetworkManager& guest = AddPeer();
    guest.ConnectionData = std::move(connectionData);
    guest.SetTransport(std::make_shared<UdpTransport>("127.0.0.1", port != 0 ? port : HostPort));
    EXPECT_TRUE(guest.StartClient());
    return guest;
}

NetworkManager& NetTest::Join(std::uint16_t port) {
    NetworkManager& guest = StartGuest({}, port);
    EXPECT_TRUE(WaitFor([&] { return guest.IsConnectedClient(); }));
    return guest;
}

Probe& NetTest::SpawnProbe(ClientId owner) {
    return Host.Spawn("Probe", owner).Require<Probe>();
}

Probe* NetTest::Find(const NetworkManager& peer, ObjectId id) {
    const NetworkObject* object = peer.FindSpawned(id);
    return object ? object->GetComponent<Probe>() : nullptr;
}

Journal NetTest::TakeJournal(const NetworkManager& peer, std::size_t count) {
    // With a count of 0 the condition holds at once, so this takes what is there. Callers compare
    // the whole result, so surplus lines fail the test too.
    EXPECT_TRUE(WaitFor([&] { return Probe::Journals[&peer].size() >= count; }));
    return std::exchange(Probe::Journals[&peer], {});
}

void NetTest::ClearJournals() {
    Probe::Journals.clear();
}

} // namespace pw

#include "moc_NetTest.cpp"
