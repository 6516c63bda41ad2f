/*
 * Decides at each read whether a tunable comes from the live provider or the cached one, and turns
 * text into typed values. Initialize keeps both providers, starts the live one and then the cached
 * one, and raises OnInitializedCallback once both have answered. Until it is called, reads give
 * the default and cache writes do nothing.
 */
#include "Scripts/Services/RemoteConfig/RemoteConfigManager.h"

#include "Scripts/Framework/Session/ClientSessionManager.h"

namespace pw {

namespace {

/// None if the text is not of that type.
std::optional<RemoteValue> ParseAs(const RemoteValue& type, const QString& text) {
    bool isValid = true;
    RemoteValue value = text.toStdString();
    if (std::holds_alternative<bool>(type)) {
        // " TRUE " passes, while "1" and "yes" do not.
        const QString word = text.trimmed().toLower();
        isValid = word == "true" || word == "false";
        value = word == "true";
    } else if (std::holds_alternative<int>(type)) {
        // Text such as "1.5" or a number beyond the range of int clears isValid, and the result is
        // then none.
        value = text.toInt(&isValid);
    } else if (std::holds_alternative<float>(type)) {
        value = text.toFloat(&isValid);
    }
    return isValid ? std::optional(value) : std::nullopt;
}

} // namespace

RemoteValue RemoteConfigManager::ParseValue(const std::string& keyName, const RemoteValue& defaultValue,
                                            const std::string& stringValue) {
    // This goes for string tunables too, so an empty text cannot replace a default that has one.
    if (stringValue.empty())
        return defaultValue;
    const std::optional<RemoteValue> value = ParseAs(defaultValue, QString::fromStdString(stringValue));
    if (!value)
        Log::Warning("[REMOTE CONFIG] Failed to parse value for key '{0}': \"{1}\" is not of its type.", keyName,
                     stringValue);
    return value.value_or(defaultValue);
}

void RemoteConfigManager::OnCreated() {
    SingletonComponent::OnCreated();
    // The base call can leave this instance no longer alive, and it must not subscribe then.
    if (IsAlive())
        SubscribeEvents();
}

Task<> RemoteConfigManager::Initialize(Ref<IRemoteConfigProvider> remoteConfigProvider,
                                       Ref<IRemoteConfigProvider> cachedRemoteConfigProvider) {
    _remoteConfigProvider = remoteConfigProvider;
    _cachedRemoteConfigProvider = cachedRemoteConfigProvider;
    // A provider may keep this callback longer than the manager lives, hence the Ref and its
    // check.
    const std::function<void()> onUpdated = [self = Ref<RemoteConfigManager>(this)] {
        if (self)
            self->OnUpdatedCallback.Raise();
    };
    const Task<bool> live = remoteConfigProvider->Initialize(onUpdated);
    // The answer is not used: a source that is unusable does not stop the start, and reads check
    // HasValues themselves.
    co_await live;
    const Task<bool> cached = cachedRemoteConfigProvider->Initialize(onUpdated);
    co_await cached;
    OnInitializedCallback.Raise();
}

void RemoteConfigManager::AddRemoteValue(IRemoteConfigValue& value) {
    // Compares addresses, so two objects with the same key are both kept.
    if (std::ranges::count(_remoteConfigValues, &value) == 0)
        _remoteConfigValues.push_back(&value);
}

RemoteValue RemoteConfigManager::GetRemoteConfigValue(const std::string& keyName, const RemoteValue& defaultValue) {
    const auto session = SessionManager::TryGetSingleton<ClientSessionManager>();
    // Worked out anew each time, so reads move to the cache as soon as the player signs out.
    const bool isLive =
        session && session->IsAuthenticated() && _remoteConfigProvider && _remoteConfigProvider->HasValues();
    const Ref<IRemoteConfigProvider>& provider = isLive ? _remoteConfigProvider : _cachedRemoteConfigProvider;
    return provider ? provider->GetRemoteConfigValue(keyName, defaultValue) : defaultValue;
}

void RemoteConfigManager::TryCacheRemoteConfigValue(const std::string& keyName, const RemoteValue& value) {
    if (_cachedRemoteConfigProvider)
        _cachedRemoteConfigProvider->CacheRemoteConfig(keyName, value);
}

} // namespace pw

#include "moc_RemoteConfigManager.cpp"
