#pragma once

#include "Platform/Services/RemoteConfig/RemoteConfigClient.h"
#include "Scripts/Services/RemoteConfig/IRemoteConfigProvider.h"

namespace pw {

/// The server's values, fetched at start-up and after every sign-in. For a player under the tracking age it asks
/// nothing, and answers with the defaults.
class RemoteConfigProviderByteBrew : public IRemoteConfigProvider {
    Q_OBJECT

public:
    Task<bool> Initialize(std::function<void()> onUpdatedCallback) override;
    bool HasValues() const override { return !_mayFetch || _client.HasRemoteConfigsBeenSet(); }
    RemoteValue GetRemoteConfigValue(const std::string& keyName, const RemoteValue& defaultValue) override;
    bool CacheRemoteConfig(const std::string&, const RemoteValue&) override { return true; }

private:
    Task<> FetchIfSignedIn();

    RemoteConfigClient _client;
    bool _mayFetch = false;
};

/// The values last seen, in the `PreferencesStore`, for playing offline.
class RemoteConfigProviderPrefs : public IRemoteConfigProvider {
    Q_OBJECT

public:
    static constexpr const char* CACHE_PREFIX = "REMOTE-CONFIG";

    Task<bool> Initialize(std::function<void()> onUpdatedCallback) override;
    /// Stores the default for a key that it lacks.
    RemoteValue GetRemoteConfigValue(const std::string& keyName, const RemoteValue& defaultValue) override;
    bool CacheRemoteConfig(const std::string& keyName, const RemoteValue& value) override;
};

} // namespace pw
