/*
 * Turns relay messages and proofs into bytes and back, and signs and checks bytes with libsodium.
 * Reading copies no payload: `Message::Body` and `Proof::ConnectionData` are views into the
 * caller's bytes, which must outlive them. Both `Write` methods return a buffer of their own.
 */
#include "Platform/Relay/RelayProtocol.h"

#include <sodium.h>

#include <algorithm>

namespace pw::relay {

std::optional<Message> Message::Read(ByteView packet) {
    // The size is tested first, so an empty packet is never indexed. A packet of exactly the
    // header is valid and has an empty body.
    if (packet.size() < HeaderSize || packet[0] > static_cast<std::uint8_t>(MessageType::Data))
        return std::nullopt;
    // The id travels low byte first: bytes 0x34, 0x12 give 0x1234.
    return Message{static_cast<MessageType>(packet[0]), static_cast<GuestId>(packet[1] | packet[2] << 8),
                   packet.subspan(HeaderSize)};
}

Bytes Message::Write() const {
    const std::uint8_t header[HeaderSize]{static_cast<std::uint8_t>(Type), static_cast<std::uint8_t>(Guest),
                                          static_cast<std::uint8_t>(Guest >> 8)};
    return Concatenate({header, Body});
}

std::optional<Proof> Proof::Read(ByteView body) {
    Proof proof;
    // The fixed fields take 16 + 32 bytes. A body of 47 is refused; one of 48 leaves empty
    // connection data.
    for (const std::span field : {std::span<std::uint8_t>(proof.Allocation), {proof.SignedChallenge}}) {
        if (body.size() < field.size())
            return std::nullopt;
        std::ranges::copy(body.first(field.size()), field.begin());
        body = body.subspan(field.size());
    }
    proof.ConnectionData = body;
    return proof;
}

Bytes Proof::Write() const {
    return Concatenate({Allocation, SignedChallenge, ConnectionData});
}

Signature Sign(ByteView key, ByteView message) {
    static_assert(sizeof(Signature) == crypto_auth_hmacsha256_BYTES);
    crypto_auth_hmacsha256_state state;
    Signature signature;
    crypto_auth_hmacsha256_init(&state, key.data(), key.size());
    crypto_auth_hmacsha256_update(&state, message.data(), message.size());
    crypto_auth_hmacsha256_final(&state, signature.data());
    return signature;
}

bool IsSignedBy(ByteView key, ByteView message, const Signature& signature) {
    return crypto_verify_32(Sign(key, message).data(), signature.data()) == 0;
}

Bytes Concatenate(std::initializer_list<ByteView> pieces) {
    std::size_t size = 0;
    for (const ByteView piece : pieces)
        size += piece.size();
    Bytes bytes(size);
    auto end = bytes.begin();
    for (const ByteView piece : pieces)
        end = std::ranges::copy(piece, end).out;
    return bytes;
}

} // namespace pw::relay
