#pragma once

#include <chrono>

namespace pw::TimeSpanExtensions {

/// The count in the largest unit, from months down to milliseconds, of which the span holds a whole one.
int GetHighestUnit(std::chrono::milliseconds timeSpan, int daysPerMonth = 30);

} // namespace pw::TimeSpanExtensions
