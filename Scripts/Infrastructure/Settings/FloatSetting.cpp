/*
 * Loads a stored number, saves its changes and passes them on to the bound targets. Bindings are
 * told apart by the address of their target, one for each. A change is saved first, and then the
 * targets are refreshed one after another.
 */
#include "Scripts/Infrastructure/Settings/FloatSetting.h"

#include "Platform/Core/Exception.h"
#include "Platform/Core/KeyValueStore.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace pw {

FloatSetting::FloatSetting(const std::string& playerPrefKey, float defaultValue)
    : Setting(playerPrefKey, defaultValue) {
    // During construction the virtual call ends in this class's own `OnValueChanged`, so a stored
    // value that differs from the default is written back once.
    SetValue(PlayerPrefs().GetFloat(PlayerPrefKey, defaultValue));
}

float FloatSetting::ConvertFloatToPercentageWhole(float val) {
    return std::min(std::max(0.0f, std::nearbyint(val * 100)), 100.0f);
}

std::string FloatSetting::FormatValue(float value, const FloatFormatOptions& options) {
    const float shown = options.processValueFunction ? options.processValueFunction(value) : value;
    return options.format.empty() ? fmt::to_string(shown) : fmt::format(fmt::runtime(options.format), shown);
}

float FloatSetting::ToDecibels(float value) {
    // The logarithm of 0 is minus infinity, so silence is raised to the smallest positive float,
    // about -1345 dB. A value of 1 gives 0 dB, and 0.5 about -9 dB.
    return 30 * std::log10(std::max(value, std::numeric_limits<float>::denorm_min()));
}

void FloatSetting::Add(Binding binding) {
    // Comes before the duplicate check, as a new target may have the address of a destroyed one.
    ForgetDestroyed();
    if (!binding.Target)
        throw ArgumentException(fmt::format("There is nothing to bind to {0}.", PlayerPrefKey));
    if (std::ranges::count(_bindings, binding.Target, &Binding::Target) > 0)
        throw ArgumentException(fmt::format("This is already bound to {0}.", PlayerPrefKey));
    _bindings.push_back(std::move(binding));
}

bool FloatSetting::Remove(const void* target) {
    return std::erase_if(_bindings, [target](const Binding& binding) { return binding.Target == target; }) > 0;
}

bool FloatSetting::Refresh(const void* target) {
    ForgetDestroyed();
    const auto binding = std::ranges::find(_bindings, target, &Binding::Target);
    if (binding == _bindings.end())
        return false;
    // Copied, because showing may bind or unbind, which can move or destroy the binding while its
    // function runs.
    const auto show = binding->Show;
    show(Value());
    return true;
}

void FloatSetting::ForgetDestroyed() {
    std::erase_if(_bindings, [](const Binding& binding) { return !binding.IsAlive(); });
}

// `Refresh` looks each target up again, so one that an earlier callback has unbound is skipped.
void FloatSetting::OnValueChanged() {
    PlayerPrefs().SetFloat(PlayerPrefKey, Value());
    PlayerPrefs().Save();

    // A slider's listeners may bind and unbind.
    for (const Binding& binding : std::vector(_bindings))
        Refresh(binding.Target);
}

} // namespace pw
