// The messages of a networked game: spawns, variables, lists and calls on one reliable channel. A host and a guest
// meet in memory and play a little; then the input's packets reach one or the other as if from its peer.
//
// An input is packets separated by 0xff bytes. A packet's first byte picks its receiver: odd for the guest, from its
// server; else the host, from the guest's approved connection or, with bit 2, from a stranger's that has said nothing
// yet. With bit 4 a frame passes before the packet arrives.

#include "Platform/Net/NetworkList.h"
#include "Platform/Net/NetworkManager.h"
#include "Platform/Net/NetworkReference.h"
#include "Platform/Net/Rpc.h"
#include "Platform/Net/Session/NetworkSession.h"
#include "Platform/Scene/WorldObject.h"
#include "Tests/Fuzz/Fuzz.h"
#include "Tests/Fuzz/FuzzEngine.h"

#include <deque>
#include <fstream>

namespace pw {

/// Has a variable, a list and a call of every kind that the wire knows.
class FuzzProbe : public NetworkComponent {
    Q_OBJECT

public:
    NetworkVariable<int> Number{this, "Number"};
    NetworkVariable<std::string> Text{this, "Text"};
    NetworkVariable<Vec2> Place{this, "Place"};
    NetworkVariable<std::optional<double>> Maybe{this, "Maybe"};
    NetworkVariable<NetworkReference<FuzzProbe>> Partner{this, "Partner"};
    NetworkList<std::string> Words{this, "Words"};
    NetworkList<std::int64_t> Numbers{this, "Numbers"};

    Rpc<std::string> AnyoneRpc{this, SendTo::Server, SentBy::Anyone, &FuzzProbe::OnText};
    Rpc<std::vector<std::string>, bool> OwnerRpc{this, SendTo::Server, SentBy::Owner, &FuzzProbe::OnTexts};
    Rpc<std::uint32_t, float, Vec2> HostRpc{this, SendTo::Server, SentBy::Server, &FuzzProbe::OnNumbers};
    Rpc<std::string, std::optional<std::int16_t>> GuestsRpc{this, SendTo::NotServer, SentBy::Server,
                                                            &FuzzProbe::OnMaybe};
    Rpc<NetworkReference<FuzzProbe>> ChosenRpc{this, SendTo::SpecifiedInParams, SentBy::Server,
                                               &FuzzProbe::OnReference};

    static inline int Calls = 0;

protected:
    void OnSpawnedOnNetwork() override {
        if (const FuzzProbe* partner = Partner.Value().TryGet(Network()))
            Calls += partner->Number.Value();
    }

private:
    void OnText(const std::string& text, RpcSender) { Calls += static_cast<int>(text.size()); }
    void OnTexts(const std::vector<std::string>& texts, bool) { Calls += static_cast<int>(texts.size()); }
    void OnNumbers(std::uint32_t, float, Vec2) { ++Calls; }
    void OnMaybe(const std::string&, std::optional<std::int16_t>) { ++Calls; }
    void OnReference(NetworkReference<FuzzProbe> reference) { Calls += reference.TryGet(Network()) != nullptr; }
};

PW_QML_TYPE(FuzzProbe)

namespace {

using pw::fuzz::FuzzEngine;

/// Carries packets to what the harness decides, and keeps what is sent. Neither side hears of the other's leaving.
class MemoryTransport final : public Transport {
public:
    bool Listen() override { return true; }
    bool Connect() override { return true; }
    void Send(PeerId peer, ByteView packet, Delivery) override {
        Sent.emplace_back(peer, Bytes(packet.begin(), packet.end()));
    }
    void Flush() override {}
    std::optional<TransportEvent> Poll() override {
        if (Arriving.empty())
            return std::nullopt;
        TransportEvent event = std::move(Arriving.front());
        Arriving.pop_front();
        return event;
    }
    void Disconnect(PeerId) override {}
    bool HasConnections() const override { return false; }
    void Close() override {}

    std::deque<TransportEvent> Arriving;
    std::vector<std::pair<PeerId, Bytes>> Sent;
};

/// The guest's connection as the host knows it, and the host's as the guest knows it.
constexpr PeerId GuestPeer = 1, HostPeer = 2;
/// A connection to the host that has not said hello.
constexpr PeerId StrangerPeer = 3;

NetworkManager& AddPeer(const std::shared_ptr<MemoryTransport>& transport) {
    auto& peer = WorldObject::Create("Peer").AddComponent<NetworkManager>();
    peer.PlayerTemplate = "FuzzPlayer";
    peer.NetworkTemplates = {"FuzzProbe"};
    peer.SetTransport(transport);
    return peer;
}

/// The packets in one direction, kept as cases in the harness's own format when PELLOWICK_FUZZ_SEEDS names a folder.
void KeepAsSeed(std::uint8_t direction, const std::vector<std::pair<PeerId, Bytes>>& sent) {
    static const char* folder = std::getenv("PELLOWICK_FUZZ_SEEDS");
    static int count = 0;
    if (!folder || sent.empty())
        return;
    std::ofstream file(std::filesystem::path(folder) / fmt::format("traffic-{:02}", ++count), std::ios::binary);
    for (const auto& [peer, packet] : sent) {
        file.put(static_cast<char>(direction));
        file.write(reinterpret_cast<const char*>(packet.data()), static_cast<std::streamsize>(packet.size()));
        file.put(static_cast<char>(0xff));
    }
}

struct Game {
    std::shared_ptr<MemoryTransport> HostLink = std::make_shared<MemoryTransport>();
    std::shared_ptr<MemoryTransport> GuestLink = std::make_shared<MemoryTransport>();
    NetworkManager& Host = AddPeer(HostLink);
    NetworkManager& Guest = AddPeer(GuestLink);

    /// One frame, after which each side gets what the other sent in it.
    void Step() {
        FuzzEngine::Step();
        Deliver(1, std::exchange(HostLink->Sent, {}), GuestLink);
        Deliver(0, std::exchange(GuestLink->Sent, {}), HostLink);
    }

    void Deliver(std::uint8_t direction, const std::vector<std::pair<PeerId, Bytes>>& sent,
                 const std::shared_ptr<MemoryTransport>& to) {
        fuzz::FuzzExpect(sent.size() < 10'000, "a frame sends a bounded number of packets");
        KeepAsSeed(direction, sent);
        const PeerId from = to == HostLink ? GuestPeer : HostPeer;
        const PeerId addressee = to == HostLink ? HostPeer : GuestPeer;
        for (const auto& [peer, packet] : sent) {
            if (peer == addressee)
                to->Arriving.push_back({TransportEventType::Data, from, packet});
        }
    }

    void Start() {
        Host.StartServer();
        Guest.StartClient();
        HostLink->Arriving.push_back({TransportEventType::Connect, GuestPeer});
        GuestLink->Arriving.push_back({TransportEventType::Connect, HostPeer});
        HostLink->Arriving.push_back({TransportEventType::Connect, StrangerPeer});
        for (int frame = 0; frame < 3 && !Guest.IsConnectedClient(); ++frame)
            Step();
    }

    /// Sends one of everything both ways, so that the harness's own traffic shows the fuzzer each message.
    void Play() {
        auto& probe = Host.Spawn("FuzzProbe", 1).Require<FuzzProbe>();
        probe.Number.SetValue(7);
        probe.Text.SetValue("seven");
        probe.Words.Add("flap");
        probe.Numbers.Add(-3);
        Step();
        probe.Place.SetValue({1, 2});
        probe.Maybe.SetValue(0.5);
        probe.Words.Remove("flap");
        probe.GuestsRpc("to the guests", 4);
        probe.ChosenRpc(NetworkReference<FuzzProbe>(probe), {.Targets = {1}});
        Step();
        const NetworkObject* object = Guest.FindSpawned(probe.NetworkObjectId());
        if (FuzzProbe* copy = object ? object->GetComponent<FuzzProbe>() : nullptr) {
            copy->AnyoneRpc("to the host");
            copy->OwnerRpc({"a", "b"}, true);
        }
        Step();
    }

    void End() {
        Host.Shutdown();
        Guest.Shutdown();
        Step();
        Host.Object().Destroy();
        Guest.Object().Destroy();
        FuzzEngine::Step();
    }
};

} // namespace
} // namespace pw

using namespace pw;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    auto& engine = fuzz::FuzzEngine::Instance();
    for (const char* key : {"Templates/FuzzPlayer.qml", "Templates/FuzzProbe.qml"})
        engine.WriteAsset(key, "WorldObject { NetworkObject {} FuzzProbe {} }");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzEngine::TakeErrors();
    Game game;
    game.Start();
    game.Play();

    fuzz::FuzzInput input(data, size);
    while (!input.Empty()) {
        const auto piece = input.Until(0xff);
        if (piece.empty())
            continue;
        if (piece[0] & 4)
            game.Step();
        const bool toGuest = piece[0] % 2 != 0;
        const PeerId from = toGuest ? HostPeer : piece[0] & 2 ? StrangerPeer : GuestPeer;
        (toGuest ? game.GuestLink : game.HostLink)
            ->Arriving.push_back({TransportEventType::Data, from, {piece.begin() + 1, piece.end()}});
    }
    for (int frame = 0; frame < 3; ++frame)
        game.Step();
    std::string error;
    if (fuzz::FuzzEngine::TakeErrors(&error) > 0) {
        std::fprintf(stderr, "%s\n", error.c_str());
        fuzz::FuzzExpect(false, "bytes from a peer are dropped as malformed, and make no other error");
    }
    fuzz::FuzzExpect(game.Host.IsClientConnected(1), "nothing that an approved guest sends makes the host drop it");
    if (std::getenv("PELLOWICK_FUZZ_VERBOSE"))
        std::printf("%d calls so far; the guest is %s\n", FuzzProbe::Calls,
                    game.Guest.IsConnectedClient() ? "connected" : "gone");
    game.End();
    return 0;
}

#include "NetMessagesFuzz.moc"
