#pragma once

#include "Platform/Net/NetworkList.h"
#include "Platform/Net/NetworkReference.h"
#include "Platform/Net/Rpc.h"
#include "Platform/Net/UdpTransport.h"
#include "Tests/Support/EngineTest.h"

#include <gmock/gmock.h>

namespace pw {

using Journal = std::vector<std::string>;

/// Has one of everything, and writes down what happens to it.
class Probe : public NetworkComponent {
    Q_OBJECT

public:
    NetworkVariable<int> Number{this, "Number"};
    NetworkVariable<NetworkReference<Probe>> Partner{this, "Partner"};
    NetworkList<std::string> Words{this, "Words"};

    Rpc<std::string> AnyoneRpc{this, SendTo::Server, SentBy::Anyone, &Probe::OnCall};
    Rpc<std::string> OwnerRpc{this, SendTo::Server, SentBy::Owner, &Probe::OnCall};
    Rpc<std::string> HostRpc{this, SendTo::Server, SentBy::Server, &Probe::OnCall};
    Rpc<std::string> GuestsRpc{this, SendTo::NotServer, SentBy::Server, &Probe::OnCall};
    Rpc<std::string> ChosenRpc{this, SendTo::SpecifiedInParams, SentBy::Server, &Probe::OnCall};

    /// One for each peer, shared by all of its probes.
    static inline std::map<const NetworkManager*, Journal> Journals;

protected:
    void OnCreated() override;
    void OnSpawnedOnNetwork() override;
    void OnDespawnedFromNetwork() override { Note("despawned"); }
    void OnGainedOwnership() override { Note("gained"); }
    void OnLostOwnership() override { Note("lost"); }

private:
    void OnCall(const std::string& text, RpcSender sender) { Note(fmt::format("{} from {}", text, sender.Id)); }
    void Note(const std::string& text) const;
};

/// Peers in one process, talking over real sockets. Every template is a `Probe`.
class NetTest : public EngineTest {
protected:
    NetTest();
    ~NetTest() override;

    NetworkManager& AddPeer();
    void StartHost();
    /// Starts connecting, to the host unless another port is given.
    NetworkManager& StartGuest(std::string connectionData = {}, std::uint16_t port = 0);
    /// Returns once the guest has been admitted.
    NetworkManager& Join(std::uint16_t port = 0);

    Probe& SpawnProbe(ClientId owner = ServerClientId);
    static Probe* Find(const NetworkManager& peer, ObjectId id);
    /// Waits until the peer has written down that many things, then takes everything that it has.
    Journal TakeJournal(const NetworkManager& peer, std::size_t count = 0);
    void ClearJournals();

    NetworkManager& Host;
    std::uint16_t HostPort = 0;
};

} // namespace pw
