#pragma once

#include "Platform/Localization/LocalizedString.h"

#include <chrono>
#include <span>

namespace pw {

/// These write times as texts, to be shown or passed as a localized string's argument.
namespace RaceModeTimeFormatter {

/// "1:23.250"; "-:--.---" for no time, which is 0 or less.
std::string Format(float seconds);
std::string Format(std::chrono::milliseconds span);

} // namespace RaceModeTimeFormatter

namespace TimeSpanFormatter {

/// The option for the span's largest unit, with the count as its {0}. Options go minutes, hours, days, weeks and
/// months of 28 days; the last stands in for those that are left out. Throws without any.
LocalizedString Format(std::chrono::milliseconds span, std::span<const LocalizedString> options);

} // namespace TimeSpanFormatter

} // namespace pw
