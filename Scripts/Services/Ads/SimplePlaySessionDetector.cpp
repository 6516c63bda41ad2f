/*
 * Compares the clock with a stored time at the start, on regaining focus and on resuming, and
 * raises an event after a long enough gap. The time is kept in the preferences, so a restart
 * counts too.
 */
#include "Scripts/Services/Ads/SimplePlaySessionDetector.h"

#include "Platform/Core/KeyValueStore.h"
#include "Tarvo-Ads/Runtime/Core/TarvoAds.h"

namespace pw {

PW_QML_TYPE(SimplePlaySessionDetector)

void SimplePlaySessionDetector::OnAppFocus(bool hasFocus) {
    if (hasFocus)
        CheckIfNewSession();
}

void SimplePlaySessionDetector::OnAppPaused(bool isPaused) {
    if (!isPaused)
        CheckIfNewSession();
}

void SimplePlaySessionDetector::CheckIfNewSession() {
    const std::int64_t now = TarvoAds::CurrentTime();
    // On the first run the default is `now`, so the gap is 0 and no event follows.
    const std::int64_t last = PreferencesStore().GetLong(PREFS_LAST_SESSION_START_TIME, now);
    PreferencesStore().SetLong(PREFS_LAST_SESSION_START_TIME, now);
    PreferencesStore().Save();
    // The gap runs from the last check, not the last event: checks 600 seconds apart raise
    // nothing, 900 do. If focus and resume both report one return, the second finds almost no gap.
    if (now - NUM_SECONDS_BEFORE_CONSIDERING_NEW_SESSION >= last)
        NewPlaySessionDetectedEvent.Raise();
}

} // namespace pw

#include "moc_SimplePlaySessionDetector.cpp"
