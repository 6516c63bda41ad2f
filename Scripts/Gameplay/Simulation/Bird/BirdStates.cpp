/*
 * Gives the bird's states readable names. Plain enums index a table by value, so each table must
 * keep the order of its enum, while the flag set is spelled out bit by bit.
 */
#include "Scripts/Gameplay/Simulation/Bird/BirdStates.h"

namespace pw {

namespace {

template <typename Enum, std::size_t Count>
std::string_view NameOf(Enum value, const std::array<const char*, Count>& names) {
    // A negative value becomes a huge index here and so also gives "?".
    const auto index = static_cast<std::size_t>(value);
    return index < Count ? names[index] : "?";
}

} // namespace

std::string ToString(GameState flags) {
    constexpr std::array names{"ACTIVE", "FINISHED", "INVULNERABLE", "DEAD", "ON_TEE", "WARPING"};
    // Tested first, as ALL would otherwise be listed as six separate names.
    if (flags == GameState::ALL)
        return "ALL";

    std::string text;
    for (std::size_t bit = 0; bit < names.size(); ++bit) {
        // Names follow the bits: bit 4 is 16, ON_TEE.
        if (HasAny(flags, GameState{1 << bit}))
            text.append(text.empty() ? "" : ", ").append(names[bit]);
    }
    return text.empty() ? "UNDEFINED" : text;
}

std::string_view ToString(FlightState state) {
    return NameOf(state, std::array{"NOMINAL", "FLAPPING", "GLIDING", "BRAKING", "DIVING", "DROPPING"});
}

std::string_view ToString(ControlDirection direction) {
    return NameOf(direction, std::array{"LEFT", "RIGHT"});
}

std::string_view ToString(DeathCause cause) {
    return NameOf(cause, std::array{"BOUNDARY", "WATER", "ACID", "LASER", "KILLSAW"});
}

} // namespace pw
