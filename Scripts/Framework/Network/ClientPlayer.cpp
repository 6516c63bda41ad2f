/*
 * Follows a network player with damped movement each frame, after one direct placement at setup.
 */
#include "Scripts/Framework/Network/ClientPlayer.h"

namespace pw {

PW_QML_TYPE(ClientPlayer)

void ClientPlayer::SetupClientPlayer(NetworkPlayer& networkPlayer) {
    Player = &networkPlayer;
    // Jumps there at once, so the damping does not glide in from an old position.
    PlaceAt(NetworkPosition());
}

void ClientPlayer::OnFrameUpdate() {
    if (Player) {
        PlaceAt(SmoothDamp(Object().Position(), NetworkPosition(), DeltaPositionVelocity, NetworkSlerpConstant,
                           Time::DeltaTime()));
    }
}

void ClientPlayer::PlaceAt(Vec2 position) {
    Object().SetPosition(position);
    Object().SetRotation(0);
}

} // namespace pw

#include "moc_ClientPlayer.cpp"
