#pragma once

/// Whether the player has been told of superstars. The progress sets it off; the unlock menu does the telling.
namespace pw::SuperstarReveal {

/// Until the unlock menu sets this, a Super rank shows as Gold. Not kept between runs.
inline bool HasSeenSuperstarsMenu = false;

/// True from the moment that superstars open, and kept between runs.
bool ShouldShowSuperStarsEvent();
void TriggerSuperStarsUnlockedEvent();

} // namespace pw::SuperstarReveal
