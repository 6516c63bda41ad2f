// What reaches the relay: its messages and proofs, and the seats inside them, in any order from any connection. The
// relay's lobbies run without a socket, and the harness signs proofs, so that inputs get past admission.
//
// An input is a run of steps, each an action byte and a connection byte, and for some more bytes. The relay's own
// messages are read back with the same reader.

#include "Platform/Relay/RelayProtocol.h"
#include "Server/Relay/Allocation.h"
#include "Server/Relay/Switchboard.h"
#include "Tests/Fuzz/Fuzz.h"

#include <map>

using namespace pw;
using namespace pw::server;
using pw::fuzz::FuzzExpect;

namespace {

constexpr std::size_t Connections = 8;
constexpr std::int64_t Start = 1'000'000;

class MemoryLinks final : public RelayLinks {
public:
    void Send(Slot slot, const relay::Message& message, bool) override {
        FuzzExpect(slot < Connections, "the relay sends only to connections that it heard from");
        const relay::Bytes bytes = message.Write();
        const auto read = relay::Message::Read(bytes);
        FuzzExpect(read && read->Type == message.Type && read->Guest == message.Guest &&
                       std::ranges::equal(read->Body, message.Body),
                   "a message reads as it was written");
        if (message.Type == relay::MessageType::Challenge)
            Challenges[slot].assign(message.Body.begin(), message.Body.end());
        Backlogs[slot] += bytes.size();
    }
    std::size_t Backlog(Slot slot) const override { return Backlogs.contains(slot) ? Backlogs.at(slot) : 0; }
    void Disconnect(Slot) override {}
    void Drop(Slot slot) override { Backlogs.erase(slot); }

    std::map<Slot, relay::Bytes> Challenges;
    std::map<Slot, std::size_t> Backlogs;
};

Allocation Lobby(std::uint8_t number) {
    Allocation allocation{.Secret = fmt::format("secret of lobby {}", number)};
    allocation.Id.fill(number);
    return allocation;
}

/// A proof of a seat in one of the two lobbies, for the challenge that the connection was last sent.
relay::Bytes Proof(pw::fuzz::FuzzInput& input, const relay::Bytes& challenge, std::int64_t now) {
    const std::uint8_t choice = input.Byte();
    const Allocation lobby = Lobby(choice & 1);
    const Seat seat{.IsHost = (choice & 2) != 0,
                    .ExpiresAt = choice & 4 ? now - 1 : now + Relay::SeatSeconds,
                    .AccountId = fmt::format("player {}", choice >> 4)};
    const relay::Bytes connectionData = seat.Write();
    relay::Proof proof{.Allocation = lobby.Id,
                       .SignedChallenge = relay::Sign(lobby.KeyFor(connectionData), challenge),
                       .ConnectionData = connectionData};
    if (choice & 8)
        proof.SignedChallenge[0] ^= 1;
    return relay::Message{relay::MessageType::Proof, input.Byte(), proof.Write()}.Write();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    pw::fuzz::FuzzInput input(data, size);
    MemoryLinks links;
    int endedLobbies = 0;
    std::int64_t now = Start;
    Switchboard relay(links, [&](const relay::AllocationId&) { ++endedLobbies; }, now);
    FuzzExpect(relay.OpenLobby(Lobby(0), 3, now) && relay.OpenLobby(Lobby(1), 1, now), "the relay has room");

    while (!input.Empty()) {
        const std::uint8_t action = input.Byte();
        const RelayLinks::Slot slot = input.Byte() % Connections;
        switch (action % 7) {
        case 0: relay.OnConnected(slot); break;
        case 1: relay.OnDisconnected(slot); break;
        case 2: {
            const auto packet = input.Until(0xff);
            relay.OnReceived(slot, packet, action & 0x80);
            relay::Message::Read(packet);
            relay::Proof::Read(packet);
            Seat::Read(packet);
            break;
        }
        case 3: {
            const relay::Bytes proof = Proof(input, links.Challenges[slot], now);
            relay.OnReceived(slot, proof, true);
            break;
        }
        case 4: {
            // Forwarded messages, to a guest id or from one.
            const std::uint8_t guest = input.Byte() % 4;
            const auto body = input.Until(0xff);
            const auto type = static_cast<relay::MessageType>(action >> 4 & 1 ? 3 : 4);
            relay.OnReceived(slot, relay::Message{type, guest, body}.Write(), action & 0x80);
            break;
        }
        case 5: relay.Tick(now += input.Byte()); break;
        case 6: links.Backlogs[slot] = input.Byte() * relay::MaxMessageSize / 32; break;
        }
    }
    relay.EndAll();
    FuzzExpect(endedLobbies <= 2, "each lobby ends once");
    return 0;
}
