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
#include <set>

using namespace pw;
using namespace pw::server;
using pw::fuzz::FuzzExpect;

namespace {

constexpr std::size_t Connections = 8;
constexpr std::int64_t Start = 1'000'000;

/// Keeps what the relay sends, and checks it against what the relay has said before.
class MemoryLinks final : public RelayLinks {
public:
    void Send(Slot slot, const relay::Message& message, bool) override {
        FuzzExpect(Open.contains(slot), "the relay sends only to connections that are open and that it has not let go");
        const relay::Bytes bytes = message.Write();
        const auto read = relay::Message::Read(bytes);
        FuzzExpect(read && read->Type == message.Type && read->Guest == message.Guest &&
                       std::ranges::equal(read->Body, message.Body),
                   "a message reads as it was written");
        Backlogs[slot] += bytes.size();

        using enum relay::MessageType;
        if (message.Type == Challenge)
            Challenges[slot].assign(message.Body.begin(), message.Body.end());
        // Only a host hears of guests, and it hears from a guest only between its joining and its leaving.
        if (message.Type == Joined && message.Guest != 0)
            FuzzExpect(Guests[slot].insert(message.Guest).second, "a host is told of each guest once");
        if (message.Type == Left)
            FuzzExpect(Guests[slot].erase(message.Guest) == 1, "a host is told only of guests that it knows leaving");
        if (message.Type == Data && message.Guest != 0)
            FuzzExpect(Guests[slot].contains(message.Guest), "a host hears only from guests that it knows");
    }
    std::size_t Backlog(Slot slot) const override { return Backlogs.contains(slot) ? Backlogs.at(slot) : 0; }
    void Disconnect(Slot slot) override { Close(slot); }
    void Drop(Slot slot) override { Close(slot); }

    void Connect(Slot slot) {
        Open.insert(slot);
        Guests.erase(slot);
    }
    void Close(Slot slot) {
        Open.erase(slot);
        Backlogs.erase(slot);
    }

    std::set<Slot> Open;
    std::map<Slot, relay::Bytes> Challenges;
    std::map<Slot, std::size_t> Backlogs;
    /// What each host has been told.
    std::map<Slot, std::set<relay::GuestId>> Guests;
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
        case 0:
            links.Connect(slot);
            relay.OnConnected(slot);
            break;
        case 1:
            links.Close(slot);
            relay.OnDisconnected(slot);
            break;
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
