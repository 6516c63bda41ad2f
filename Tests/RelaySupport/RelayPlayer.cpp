/*
 * Plays a host or a guest at the relay: it signs in when constructed, then either asks for an
 * allocation, which comes with a join code, or joins with such a code. Both replies carry an
 * allocation of the same form, which ReadPass turns into a pass.
 */
#include "Tests/RelaySupport/RelayPlayer.h"

#include <QByteArray>

namespace pw {

namespace {

RelayPass ReadPass(const server::Json& reply) {
    const server::Json& allocation = reply.at("allocation");
    const auto decode = [&](const char* key) {
        // The binary fields come as base64, since JSON strings cannot hold raw bytes.
        const QByteArray bytes = QByteArray::fromBase64(QByteArray::fromStdString(allocation.at(key)));
        return Bytes(bytes.begin(), bytes.end());
    };
    return {allocation.at("relayServer").at("ipV4"), allocation.at("relayServer").at("port"),
            decode("allocationIdBytes"), decode("connectionData"), decode("key")};
}

} // namespace

RelayPlayer::RelayPlayer(std::string url) : ApiClient(std::move(url)) {
    SignIn();
}

RelayPlayer::Lobby RelayPlayer::Host(int mostGuests) {
    const server::Json reply =
        Run("services/HostRelayServer", {{"accessToken", Token}, {"maxConnections", mostGuests}});
    return {ReadPass(reply), reply.at("joinCode")};
}

RelayPass RelayPlayer::Join(const std::string& code) {
    return ReadPass(Call("relay/join", {{"joinCode", code}}));
}

} // namespace pw
