#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace pw {

/// What a bird may do and what may be done to it. A set of flags.
enum class GameState : std::int32_t {
    UNDEFINED = 0,
    ACTIVE = 1,       ///< Takes input and flies.
    FINISHED = 2,     ///< In the cup.
    INVULNERABLE = 4, ///< From a respawn until the next flap.
    DEAD = 8,         ///< Waiting for the respawn.
    ON_TEE = 16,      ///< Held still until the first flap.
    WARPING = 32,     ///< Being teleported this tick, and not to be drawn.
    ALL = 255,
};

inline constexpr std::array GameStateValues{GameState::UNDEFINED,    GameState::ACTIVE, GameState::FINISHED,
                                            GameState::INVULNERABLE, GameState::DEAD,   GameState::ON_TEE,
                                            GameState::WARPING,      GameState::ALL};

constexpr GameState operator|(GameState a, GameState b) {
    return GameState{static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b)};
}
constexpr GameState operator&(GameState a, GameState b) {
    return GameState{static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b)};
}
constexpr GameState operator^(GameState a, GameState b) {
    return GameState{static_cast<std::int32_t>(a) ^ static_cast<std::int32_t>(b)};
}
constexpr GameState operator~(GameState flags) {
    return flags ^ GameState::ALL;
}

/// True for an empty mask.
constexpr bool HasAll(GameState flags, GameState mask) {
    return (flags & mask) == mask;
}
constexpr bool HasAny(GameState flags, GameState mask) {
    return (flags & mask) != GameState::UNDEFINED;
}

enum class FlightState : std::int32_t { NOMINAL, FLAPPING, GLIDING, BRAKING, DIVING, DROPPING };

/// Which way a bird faces, and which button was pressed.
enum class ControlDirection : std::int32_t { LEFT, RIGHT };

enum class DeathCause : std::int32_t { BOUNDARY, WATER, ACID, LASER, KILLSAW };

constexpr GameState LastValueOf(GameState) {
    return GameState::ALL;
}
constexpr FlightState LastValueOf(FlightState) {
    return FlightState::DROPPING;
}
constexpr ControlDirection LastValueOf(ControlDirection) {
    return ControlDirection::RIGHT;
}
constexpr DeathCause LastValueOf(DeathCause) {
    return DeathCause::KILLSAW;
}

/// "ACTIVE, ON_TEE"
std::string ToString(GameState flags);
std::string_view ToString(FlightState state);
std::string_view ToString(ControlDirection direction);
std::string_view ToString(DeathCause cause);

} // namespace pw
