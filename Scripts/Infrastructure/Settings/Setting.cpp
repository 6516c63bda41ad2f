/*
 * Keeps the bool, int and enum settings in the player preferences, all as integers. Each
 * constructor starts from the default and then sets the stored value, and each `OnValueChanged`
 * writes the new value and saves at once.
 */
#include "Scripts/Infrastructure/Settings/Setting.h"

#include "Platform/Core/Exception.h"
#include "Platform/Core/KeyValueStore.h"

namespace pw {
namespace {

constexpr const char* PlayerPrefKeyPrefix = "Setting_";

void SaveInt(const std::string& key, int value) {
    PlayerPrefs().SetInt(key, value);
    PlayerPrefs().Save();
}

} // namespace

std::string SettingPrefKey(const std::string& playerPrefKey) {
    if (playerPrefKey.empty())
        throw ArgumentException(" cannot be empty or null!", "playerPrefKey");
    // "Zoom" is stored as "Setting_Zoom".
    return PlayerPrefKeyPrefix + playerPrefKey;
}

BoolSetting::BoolSetting(const std::string& playerPrefKey, bool defaultValue) : Setting(playerPrefKey, defaultValue) {
    // `SetValue` ignores an equal value, so loading writes nothing unless the stored value differs
    // from the default. The default also serves as the fallback for a key that is not stored yet.
    SetValue(IntToBool(PlayerPrefs().GetInt(PlayerPrefKey, BoolToInt(defaultValue))));
}

void BoolSetting::OnValueChanged() {
    SaveInt(PlayerPrefKey, BoolToInt(Value()));
}

IntSetting::IntSetting(const std::string& playerPrefKey, int defaultValue) : Setting(playerPrefKey, defaultValue) {
    SetValue(PlayerPrefs().GetInt(PlayerPrefKey, defaultValue));
}

void IntSetting::OnValueChanged() {
    SaveInt(PlayerPrefKey, Value());
}

ControlsSetting::ControlsSetting(const std::string& playerPrefKey, ControlType defaultValue)
    : Setting(playerPrefKey, defaultValue) {
    SetValue(static_cast<ControlType>(PlayerPrefs().GetInt(PlayerPrefKey, static_cast<int>(defaultValue))));
}

void ControlsSetting::OnValueChanged() {
    SaveInt(PlayerPrefKey, static_cast<int>(Value()));
}

} // namespace pw
