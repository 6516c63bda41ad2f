#pragma once

#include "Tests/Journeys/Support/DrivenGame.h"

namespace pw {

/// Taps the egg that is showing, or about to, and goes on to its bird's details. Yields the bird's name.
/// "Corner/Next" or "Corner/Equip" leads on from there.
inline std::string HatchEgg(DrivenGame& game) {
    game.Do("wait-for TapToOpen\n wait 0.5\n poke Egg\n wait-for Hatchling/BirdName\n wait 1.5");
    const std::string name = game.Do("text Hatchling/BirdName");
    game.Do("tap Corner/Next\n wait-for BirdDetails\n wait 1");
    return name;
}

} // namespace pw
