/*
 * Tries the units in the order of the table and drops the remainder: 90 minutes give 1, for the
 * hour.
 */
#include "Scripts/Infrastructure/Extensions/TimeSpanExtensions.h"

namespace pw::TimeSpanExtensions {

int GetHighestUnit(std::chrono::milliseconds timeSpan, int daysPerMonth) {
    using namespace std::chrono;
    const milliseconds units[] = {days(daysPerMonth), weeks(1), days(1), hours(1), minutes(1), seconds(1)};
    for (const milliseconds unit : units) {
        if (timeSpan >= unit)
            return static_cast<int>(timeSpan / unit);
    }
    // Spans under a second get here: 450 ms give 450.
    return static_cast<int>((timeSpan % seconds(1)).count());
}

} // namespace pw::TimeSpanExtensions
