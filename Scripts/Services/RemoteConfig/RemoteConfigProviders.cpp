/*
 * Supplies tunables from two sources: one fetches them through a client while the player is signed
 * in, the other keeps them in the preferences store. In both, the default decides the type of the
 * result. The first receives text and has RemoteConfigManager parse it; the second picks the
 * store's typed getter or setter by visiting the value.
 */
#include "Scripts/Services/RemoteConfig/RemoteConfigProviders.h"

#include "Platform/Core/KeyValueStore.h"
#include "Scripts/Framework/Backend/BrainCloudClientSessionManager.h"
#include "Scripts/Infrastructure/SkimmoGlobals.h"
#include "Scripts/Services/RemoteConfig/RemoteConfigManager.h"

namespace pw {

PW_QML_TYPE(RemoteConfigProviderByteBrew)
PW_QML_TYPE(RemoteConfigProviderPrefs)

namespace {

Ref<BrainCloudClientSessionManager> Session() {
    return SessionManager::TryGetSingleton<BrainCloudClientSessionManager>();
}

// "Max Lives " becomes "MAX-LIVES" after the prefix and a dash. Keys that differ only in case,
// outer spaces or space against dash therefore share one entry.
std::string CacheKey(const std::string& keyName) {
    const QString name = QString::fromStdString(keyName).toUpper().trimmed().replace(' ', '-');
    return fmt::format("{0}-{1}", RemoteConfigProviderPrefs::CACHE_PREFIX, name.toStdString());
}

// The type held by the default selects the overload, so a key must be read with the type it was
// written with. Key is a reference and the string must outlast the visit.
struct CacheReader {
    const std::string& Key;

    RemoteValue operator()(bool fallback) const { return PreferencesStore().GetBool(Key, fallback); }
    RemoteValue operator()(int fallback) const { return PreferencesStore().GetInt(Key, fallback); }
    RemoteValue operator()(float fallback) const { return PreferencesStore().GetFloat(Key, fallback); }
    RemoteValue operator()(const std::string& fallback) const { return PreferencesStore().GetString(Key, fallback); }
};

struct CacheWriter {
    const std::string& Key;

    void operator()(bool value) const { PreferencesStore().SetBool(Key, value); }
    void operator()(int value) const { PreferencesStore().SetInt(Key, value); }
    void operator()(float value) const { PreferencesStore().SetFloat(Key, value); }
    void operator()(const std::string& value) const { PreferencesStore().SetString(Key, value); }
};

} // namespace

Task<bool> RemoteConfigProviderByteBrew::Initialize(std::function<void()> onUpdatedCallback) {
    // Needs both a session and the stored flag. Without them nothing is subscribed below, so a
    // later sign-in does not start this source unless Initialize is called again.
    _mayFetch = Session() && PreferencesStore().GetBool(SkimmoGlobals::OverTrackingAgeKey);
    if (!_mayFetch) {
        Log::Info("[REMOTE CONFIG] The live source is not initialized.");
        co_return false;
    }
    co_await FetchIfSignedIn();
    // Subscribed after the first fetch, so an update raised during that fetch does not reach the
    // callback.
    _client.RemoteConfigsUpdated.Subscribe(this, [onUpdatedCallback] {
        Log::Info("[REMOTE CONFIG] On Remote Configs Updated");
        if (onUpdatedCallback)
            onUpdatedCallback();
    });
    // Each change of status fetches again if the player is then signed in.
    Session()->SessionStatusChangedEvent.Subscribe(this, [this] { FetchIfSignedIn(); });
    Log::Info("[REMOTE CONFIG] Has remote configs been set: {0}", ToText(_client.HasRemoteConfigsBeenSet()));
    co_return true;
}

Task<> RemoteConfigProviderByteBrew::FetchIfSignedIn() {
    return Session()->IsAuthenticated() ? _client.Fetch(Session()->BC) : Task<>();
}

RemoteValue RemoteConfigProviderByteBrew::GetRemoteConfigValue(const std::string& keyName,
                                                               const RemoteValue& defaultValue) {
    // The default travels to the client as text, 1.5 as "1.5", and the reply is parsed back to the
    // default's type.
    return RemoteConfigManager::ParseValue(keyName, defaultValue,
                                           _client.GetRemoteConfigForKey(keyName, ToText(defaultValue)));
}

// The callback is dropped because this source reports no updates.
Task<bool> RemoteConfigProviderPrefs::Initialize(std::function<void()>) {
    co_return true;
}

RemoteValue RemoteConfigProviderPrefs::GetRemoteConfigValue(const std::string& keyName,
                                                            const RemoteValue& defaultValue) {
    const std::string key = CacheKey(keyName);
    // The first read stores its default. If that was 3, a later read with a default of 5 still
    // gives 3 until another value is cached.
    if (!PreferencesStore().HasKey(key))
        CacheRemoteConfig(keyName, defaultValue);
    return std::visit(CacheReader{key}, defaultValue);
}

bool RemoteConfigProviderPrefs::CacheRemoteConfig(const std::string& keyName, const RemoteValue& value) {
    const std::string key = CacheKey(keyName);
    // The store saves at the end of the frame: once, however many values have come.
    std::visit(CacheWriter{key}, value);
    // Asks the store whether the key is there now, which does not show that it has been saved.
    return PreferencesStore().HasKey(key);
}

} // namespace pw

#include "moc_RemoteConfigProviders.cpp"
