/*
 * Turns durations into text, either as a race time with milliseconds or as a localized count of
 * one unit.
 */
#include "Scripts/UI/Timers/TimeFormats.h"

#include "Platform/Core/Exception.h"

#include <cmath>
#include <fmt/format.h>

namespace pw {

using namespace std::chrono;

std::string RaceModeTimeFormatter::Format(float seconds) {
    // Rounds to the nearest millisecond, so 1.9996 s becomes 0:02.000.
    return seconds > 0 ? Format(milliseconds(std::llround(seconds * 1000.0))) : "-:--.---";
}

std::string RaceModeTimeFormatter::Format(milliseconds span) {
    const hh_mm_ss time(span);
    return fmt::format("{0}:{1:02}.{2:03}", time.minutes().count(), time.seconds().count(), time.subseconds().count());
}

LocalizedString TimeSpanFormatter::Format(milliseconds span, std::span<const LocalizedString> options) {
    if (options.empty())
        throw ArgumentException("No options were given", "options");
    constexpr milliseconds units[] = {minutes(1), hours(1), days(1), weeks(1), days(28)};
    size_t unit = std::size(units) - 1;
    // Walks down from the largest unit to the first that fits. With all five options, 10 days
    // stops at weeks and counts 1; a negative span ends at minutes and counts 0.
    while (unit > 0 && span < units[unit])
        --unit;
    return options[std::min(unit, options.size() - 1)].With(std::max(span, 0ms) / units[unit]);
}

} // namespace pw
