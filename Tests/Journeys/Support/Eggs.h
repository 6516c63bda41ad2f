#pragma once

#include "Tests/Journeys/Support/DrivenGame.h"

#include <stdexcept>

namespace pw {

/// Taps the egg that is showing, or about to, and goes on to its bird's details. Yields the bird's name.
/// "Corner/Next" or "Corner/Equip" leads on from there.
inline std::string HatchEgg(DrivenGame& game) {
    game.Do("wait-for TapToOpen\n wait 0.5\n poke Egg\n wait-for Hatchling/BirdName\n wait 1.5");
    const std::string name = game.Do("text Hatchling/BirdName");
    game.Do("tap Corner/Next\n wait-for BirdDetails\n wait 1");
    return name;
}

/// Plays each level-up that waits, or is about to, and hatches its egg. Ends back in the main menu.
inline void PassLevelUps(DrivenGame& game) {
    game.Do("wait-for LevelUpMenu/Next");
    while (game.Shows("LevelUpMenu/Next")) {
        game.Do("tap LevelUpMenu/Next");
        HatchEgg(game);
        game.Do("tap Corner/Next\n wait-gone BirdDetails");
        for (int wait = 0; !game.Shows("LevelUpMenu/Next") && !game.Shows("SinglePlayerButton"); ++wait) {
            if (wait == 150)
                throw std::runtime_error("Neither the next level-up nor the main menu after an egg");
            game.Do("wait 0.2");
        }
    }
}

} // namespace pw
