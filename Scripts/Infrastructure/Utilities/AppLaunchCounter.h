#pragma once

namespace pw::AppLaunchCounter {

inline constexpr const char* LaunchCountPreferenceKey = "AppLaunchCounter.LaunchCountPreferenceKey";

/// 1 during the first run ever.
int LaunchCount();

void OnAppLaunch();

} // namespace pw::AppLaunchCounter
