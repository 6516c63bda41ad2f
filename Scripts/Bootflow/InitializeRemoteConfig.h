/*
 * Declares the boot step that sets up remote configuration from a template and two providers,
 * which are set in QML and passed on together when the step runs.
 */
#pragma once

#include "Platform/Scene/Template.h"
#include "Scripts/Bootflow/IBootFlowInitializationStep.h"
#include "Scripts/Services/RemoteConfig/IRemoteConfigProvider.h"

namespace pw {

/// Creates the remote configuration and loads its values. It never fails.
class InitializeRemoteConfig : public IBootFlowInitializationStep {
    Q_OBJECT
    Q_PROPERTY(QString managerTemplate MEMBER _managerTemplate REQUIRED)
    Q_PROPERTY(pw::IRemoteConfigProvider* remoteConfigProvider MEMBER _remoteConfigProvider REQUIRED)
    Q_PROPERTY(pw::IRemoteConfigProvider* cachedRemoteConfigProvider MEMBER _cachedRemoteConfigProvider REQUIRED)

public:
    Task<> Execute() override;

private:
    Template _managerTemplate;
    // REQUIRED makes QML insist on a value being set, but does not rule out null.
    Ref<IRemoteConfigProvider> _remoteConfigProvider;
    Ref<IRemoteConfigProvider> _cachedRemoteConfigProvider;
};

} // namespace pw
