#pragma once

#include "Scripts/Framework/Singletons/SingletonComponent.h"
#include "Scripts/Services/RemoteConfig/IRemoteConfigProvider.h"

namespace pw {

class IRemoteConfigValue {
public:
    /// True if the value changed.
    virtual bool Load() = 0;
    virtual void Log() const = 0;

protected:
    ~IRemoteConfigValue() = default;
};

/// Reads tunables from the live source while the player is signed in and that has answered, and otherwise from the
/// cache.
class RemoteConfigManager : public SingletonComponent<RemoteConfigManager> {
    Q_OBJECT

public:
    /// The text as a value of the default's type. An empty one gives the default, and so does a malformed one, which is
    /// logged.
    static RemoteValue ParseValue(const std::string& keyName, const RemoteValue& defaultValue,
                                  const std::string& stringValue);

    Event<> OnInitializedCallback;
    Event<> OnUpdatedCallback;

    Task<> Initialize(Ref<IRemoteConfigProvider> remoteConfigProvider,
                      Ref<IRemoteConfigProvider> cachedRemoteConfigProvider);

    /// The value must last as long as the manager. Adding it again changes nothing.
    void AddRemoteValue(IRemoteConfigValue& value);
    RemoteValue GetRemoteConfigValue(const std::string& keyName, const RemoteValue& defaultValue);
    void TryCacheRemoteConfigValue(const std::string& keyName, const RemoteValue& value);

protected:
    void OnCreated() override;
    virtual void SubscribeEvents() {}

    std::vector<IRemoteConfigValue*> _remoteConfigValues;

private:
    Ref<IRemoteConfigProvider> _remoteConfigProvider;
    Ref<IRemoteConfigProvider> _cachedRemoteConfigProvider;
};

/// One tunable: its key, its default, and where its value goes. T is one of `RemoteValue`'s types.
template <class T>
class RemoteConfigValue final : public IRemoteConfigValue {
public:
    RemoteConfigValue(std::string keyName, T defaultValue, std::function<void(T)> onValueChanged)
        : _keyName(std::move(keyName)), _defaultValue(defaultValue), _value(defaultValue) {
        OnValueChanged.Subscribe(nullptr, std::move(onValueChanged));
    }

    Event<T> OnValueChanged;

    bool Load() override {
        const auto manager = RemoteConfigManager::TryGetSingleton();
        if (!manager) {
            pw::Log::Error("[REMOTE CONFIG] Remote config manager is null.");
            return false;
        }
        const T value = std::get<T>(manager->GetRemoteConfigValue(_keyName, _defaultValue));
        // Even when unchanged: the cache may hold a value that has been withdrawn since the last run.
        manager->TryCacheRemoteConfigValue(_keyName, value);
        if (std::exchange(_value, value) == value)
            return false;
        OnValueChanged.Raise(_value);
        return true;
    }

    void Log() const override {
        pw::Log::Info("[REMOTE CONFIG] Name: {0} -- Value: {1} -- Default: {2}", _keyName, ToText(_value),
                      ToText(_defaultValue));
    }

private:
    std::string _keyName;
    T _defaultValue;
    T _value;
};

} // namespace pw
