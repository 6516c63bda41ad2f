/*
 * Converts colours to Qt's type and samples gradients between neighbouring keys.
 */
#include "Platform/Core/Color.h"

#include "Platform/Core/Math.h"

namespace pw {

Color::operator QColor() const {
    return QColor::fromRgbF(Clamp01(R), Clamp01(G), Clamp01(B), Clamp01(A));
}

Color Gradient::Evaluate(float time) const {
    if (Keys.empty())
        return Color::White();
    // Finds the first key later than the time, so a time exactly on a key starts from that key,
    // and the two blended keys have different times.
    const auto after = std::ranges::upper_bound(Keys, time, {}, &Key::Time);
    if (after == Keys.begin())
        return after->Value;
    const Key& before = *std::prev(after);
    if (after == Keys.end())
        return before.Value;
    return Lerp(before.Value, after->Value, InverseLerp(before.Time, after->Time, time));
}

} // namespace pw
