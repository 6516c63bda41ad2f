#pragma once

#include "Scripts/Framework/Network/NetworkPlayer.h"

namespace pw {

/// Follows a network player's object smoothly, and stays upright.
class ClientPlayer : public Component {
    Q_OBJECT
    Q_PROPERTY(float networkSlerpConstant MEMBER NetworkSlerpConstant)
    Q_PROPERTY(pw::NetworkPlayer* player MEMBER Player)

public:
    /// The smoothing time in seconds.
    float NetworkSlerpConstant = 0.1f;
    Ref<NetworkPlayer> Player;

    Vec2 NetworkPosition() const { return Player->Object().Position(); }
    /// Starts following, from exactly where the player is.
    virtual void SetupClientPlayer(NetworkPlayer& networkPlayer);

protected:
    void OnFrameUpdate() override;

private:
    void PlaceAt(Vec2 position);

    Vec2 DeltaPositionVelocity;
};

} // namespace pw
