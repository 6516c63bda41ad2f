#pragma once

#include "Platform/Core/Event.h"

#include <concepts>
#include <string>

namespace pw {

/// The key under which a setting is stored. Throws for an empty name.
std::string SettingPrefKey(const std::string& playerPrefKey);

/// A value that the player has chosen. Its kinds keep it in the player preferences.
template <class T>
class Setting : public Mortal {
public:
    Setting(const std::string& playerPrefKey, T defaultValue)
        : PlayerPrefKey(SettingPrefKey(playerPrefKey)), _value(defaultValue) {}
    Setting(const Setting&) = delete;
    virtual ~Setting() = default;

    /// Raised after a change has been saved.
    Event<T> ValueChangedEvent;

    T Value() const { return _value; }
    operator T() const { return _value; }

    void SetValue(T value) {
        if (value == _value)
            return;
        _value = value;
        OnValueChanged();
        ValueChangedEvent.Raise(_value);
    }

    void SetValue(std::invocable auto function) { SetValue(function()); }

    /// Changes the value for this run only, and tells nobody.
    void SetValueWithoutNotify(T value) { _value = value; }

protected:
    virtual void OnValueChanged() {}

    const std::string PlayerPrefKey;

private:
    T _value;
};

class BoolSetting : public Setting<bool> {
public:
    BoolSetting(const std::string& playerPrefKey, bool defaultValue);

    static int BoolToInt(bool value) { return value ? 1 : 0; }
    static bool IntToBool(int value) { return value == 1; }

private:
    void OnValueChanged() override;
};

class IntSetting : public Setting<int> {
public:
    IntSetting(const std::string& playerPrefKey, int defaultValue);

private:
    void OnValueChanged() override;
};

/// The layout of the flap controls.
enum class ControlType { ButtonsOnly = 0, ButtonsAndSides = 1 };

class ControlsSetting : public Setting<ControlType> {
public:
    using ControlType = pw::ControlType;

    ControlsSetting(const std::string& playerPrefKey, ControlType defaultValue);

private:
    void OnValueChanged() override;
};

} // namespace pw
