#pragma once

#include "Platform/Net/NetworkComponent.h"
#include "Platform/Net/NetworkVariable.h"

namespace pw {

/// Copy this to start a network component, and keep the hooks that you need.
class TemplateNetworkComponent : public NetworkComponent {
    Q_OBJECT

public:
    NetworkVariable<bool> SomeVariable{this, "SomeVariable"};

protected:
    void OnSpawnedOnNetwork() override {}
    void OnDespawnedFromNetwork() override {}
    void OnGainedOwnership() override {}
    void OnLostOwnership() override {}
    void OnDestroyed() override { NetworkComponent::OnDestroyed(); }
};

} // namespace pw
