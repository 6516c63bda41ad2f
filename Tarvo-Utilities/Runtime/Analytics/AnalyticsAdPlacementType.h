#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pw {

/// The kind of ad that an ad event is about. The numbers are those of the analytics client.
enum class AnalyticsAdPlacementType : int { Interstitial = 0, Reward = 1, Banner = 2 };

/// "Interstitial", "Reward" or "Banner"; none for a value outside the three.
std::optional<std::string_view> NameOf(AnalyticsAdPlacementType type);
/// The name, or the number of a value outside the three.
std::string ToString(AnalyticsAdPlacementType type);

} // namespace pw
