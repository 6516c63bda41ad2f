#pragma once

#include <string_view>

namespace pw {

/// The phase of a match, as the server publishes it.
enum class ServerStateType { None, Lobby, Countdown, Play, RoundEnd, GameOver };

constexpr ServerStateType LastValueOf(ServerStateType) {
    return ServerStateType::GameOver;
}

constexpr std::string_view ToString(ServerStateType state) {
    constexpr std::string_view names[] = {"None", "Lobby", "Countdown", "Play", "RoundEnd", "GameOver"};
    return names[static_cast<int>(state)];
}

} // namespace pw
