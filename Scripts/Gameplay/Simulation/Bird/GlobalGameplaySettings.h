#pragma once

namespace pw {

/// Tuning that holds for every hole. It is compiled in, because peers that differ in it could not agree on a tick.
struct GlobalGameplaySettings {
    float MagnetNodeStrengthMultiplier = 1;

    static const GlobalGameplaySettings& Instance() {
        static constexpr GlobalGameplaySettings settings;
        return settings;
    }
};

} // namespace pw
