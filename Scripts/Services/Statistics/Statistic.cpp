/*
 * Keeps one counter in memory and in the preferences store, writing and saving at each change so
 * that the two agree.
 */
#include "Scripts/Services/Statistics/Statistic.h"

#include "Platform/Core/KeyValueStore.h"

namespace pw {

Statistic::Statistic(std::string key, float value, bool clientAuth)
    : _key(std::move(key)), _value(value), _clientAuth(clientAuth) {}

void Statistic::LoadFromDevice() {
    // With no stored copy, the value given to the constructor stays.
    if (PreferencesStore().HasKey(PrefsKey()))
        _value = PreferencesStore().GetFloat(PrefsKey());
}

void Statistic::SetValue(float amount) {
    _value = amount;
    PreferencesStore().SetFloat(PrefsKey(), _value);
    PreferencesStore().Save();
}

void Statistic::SetValueFromServer(float value) {
    const bool isOnDevice = PreferencesStore().HasKey(PrefsKey());
    const float local = isOnDevice ? PreferencesStore().GetFloat(PrefsKey()) : 0;
    if (isOnDevice)
        _value = local;
    // A device copy of 12 stays against a backend 9, while 15 replaces it and is saved. With no
    // copy, a backend 0 writes nothing.
    if (value > local)
        SetValue(value);
}

void Statistic::Forget() {
    _value = 0;
    PreferencesStore().DeleteKey(PrefsKey());
    PreferencesStore().Save();
}

} // namespace pw
