#pragma once

#include "Scripts/Framework/Network/NetworkPlayer.h"
#include "Scripts/Framework/Panels/TarvoUIPanel.h"

namespace pw {

/// A panel about one network player.
class PlayerHUDPanel : public TarvoUIPanel {
    Q_OBJECT

public:
    Ref<NetworkPlayer> Player;

    virtual void SetupHUDWithPlayer(NetworkPlayer* player) { Player = player; }
};

} // namespace pw
