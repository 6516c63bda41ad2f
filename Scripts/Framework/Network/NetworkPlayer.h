#pragma once

#include "Platform/Net/NetworkComponent.h"
#include "Platform/Net/NetworkVariable.h"

namespace pw {

/// Stands for one connected client, from its approval to its disconnect.
class NetworkPlayer : public NetworkComponent {
    Q_OBJECT

public:
    /// Whether the client has loaded the current level.
    NetworkVariable<bool> IsReady{this, "IsReady"};
    NetworkVariable<int> Score{this, "Score"};

    Event<> SpawnedEvent;

    std::string Tag() const;

protected:
    void OnSpawnedOnNetwork() override;
    void OnDespawnedFromNetwork() override;
    void OnPhysicsStep() override;
    virtual void ServerFixedUpdate(float /*fixedDeltaTime*/) {}
};

} // namespace pw
