#pragma once

#include "Platform/Core/Color.h"

namespace pw::SkimmoGlobals {

inline constexpr Color BotColor = Color::Black();

/// A flag in the `PreferencesStore`, written by the age gate.
inline constexpr const char* OverTrackingAgeKey = "tracking_player_over_tracking_age";

} // namespace pw::SkimmoGlobals
