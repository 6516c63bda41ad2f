#pragma once

#include <string>

namespace pw {

/// One lifetime counter. The device's copy is the float in the preferences store under `PrefsKey`, saved at every
/// change.
class Statistic {
public:
    Statistic(std::string key, float value, bool clientAuth);

    /// Also the counter's name on the backend.
    const std::string& Key() const { return _key; }
    float Value() const { return _value; }
    /// Whether the game reports it, rather than only hearing it from the backend.
    bool ClientAuth() const { return _clientAuth; }
    void SetClientAuth(bool clientAuth) { _clientAuth = clientAuth; }
    std::string PrefsKey() const { return "STAT_" + _key; }

    /// Takes the device's copy, if there is one.
    void LoadFromDevice();
    void SetValue(float amount);
    void IncrementValue(float amount) { SetValue(_value + amount); }
    void DecrementValue(float amount) { SetValue(_value - amount); }
    /// Keeps the larger of the device's copy and the backend's: a backend value never lowers a counter.
    void SetValueFromServer(float value);
    /// Back to nothing counted, on the device too, for when it stops belonging to the account that counted it.
    void Forget();

private:
    std::string _key;
    float _value = 0;
    bool _clientAuth = false;
};

} // namespace pw
