#pragma once

#include "Platform/Core/Task.h"

#include <optional>
#include <string>

/// The phone's games service, which can vouch for its player to the backend.
namespace pw::GamesService {

struct Player {
    std::string Id;
    std::string UserName;
    bool IsUnderage = false;
    /// Fresh, and good for one sign-in to the backend.
    std::string ServerAuthCode;
};

/// None when the player is not signed in, which on a desktop is always.
inline Task<std::optional<Player>> SignInAsync() {
    return {};
}

} // namespace pw::GamesService
