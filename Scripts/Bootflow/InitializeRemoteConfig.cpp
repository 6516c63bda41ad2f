/*
 * Creates the remote configuration manager and waits while it initialises from the two providers,
 * logging any standard exception so that it does not reach the boot.
 */
#include "Scripts/Bootflow/InitializeRemoteConfig.h"

#include "Scripts/Services/RemoteConfig/RemoteConfigManager.h"

namespace pw {

PW_QML_TYPE(InitializeRemoteConfig)

Task<> InitializeRemoteConfig::Execute() {
    try {
        const Task<> initializing = Instantiate<RemoteConfigManager>(_managerTemplate)
                                        .Initialize(_remoteConfigProvider, _cachedRemoteConfigProvider);
        co_await initializing;
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

} // namespace pw

#include "moc_InitializeRemoteConfig.cpp"
