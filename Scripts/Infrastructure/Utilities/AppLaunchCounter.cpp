/*
 * Keeps the launch count in the player preferences and a copy in memory, so `LaunchCount` gives 0
 * until `OnAppLaunch` has run in this process.
 */
#include "Scripts/Infrastructure/Utilities/AppLaunchCounter.h"

#include "Platform/Core/KeyValueStore.h"
#include "Platform/Core/Log.h"

namespace pw::AppLaunchCounter {
namespace {

int launchCount = 0;

} // namespace

int LaunchCount() {
    return launchCount;
}

void OnAppLaunch() {
    launchCount = PlayerPrefs().GetInt(LaunchCountPreferenceKey) + 1;
    PlayerPrefs().SetInt(LaunchCountPreferenceKey, launchCount);
    PlayerPrefs().Save();
    Log::Info("Launch Count = {0}", launchCount);
}

} // namespace pw::AppLaunchCounter
