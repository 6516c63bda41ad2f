/*
 * Stores the pending superstars event as the integer 1 in the player preferences and saves at
 * once, so that it outlasts the run.
 */
#include "Scripts/DataManagement/Account/SuperstarReveal.h"

#include "Platform/Core/KeyValueStore.h"

namespace pw::SuperstarReveal {

namespace {

constexpr const char* PendingKey = "ShouldShowSuperStarsEvent";

} // namespace

bool ShouldShowSuperStarsEvent() {
    return PlayerPrefs().GetInt(PendingKey) == 1;
}

void TriggerSuperStarsUnlockedEvent() {
    PlayerPrefs().SetInt(PendingKey, 1);
    PlayerPrefs().Save();
}

} // namespace pw::SuperstarReveal
