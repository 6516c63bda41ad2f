/*
 * Blends evenly spaced numbers or colours at a time from 0 to 1, and converts colours from and to
 * their names.
 */
#include "Platform/Render/Ramp.h"

#include "Platform/Core/Log.h"

namespace pw {

namespace {

template <class T>
T Blend(const std::vector<T>& values, float time) {
    // Needs at least one value, which both callers check. For 0, 1, 0.5 at time 0.75 the place is
    // 1.5, halfway between the last two, giving 0.75.
    const float place = Clamp01(time) * float(values.size() - 1);
    const auto before = size_t(place);
    return Lerp(values[before], values[std::min(before + 1, values.size() - 1)], place - float(before));
}

} // namespace

float Ramp::Evaluate(float time) const {
    return Values.empty() ? 1 : Blend(Values, time);
}

ColorRamp::ColorRamp(const QStringList& names) {
    for (const QString& name : names) {
        // A bad name is left out, so the remaining colours spread over the whole range.
        if (const QColor color(name); color.isValid())
            Values.emplace_back(color);
        else
            Log::Error("'{0}' is not a colour", name.toStdString());
    }
}

ColorRamp::operator QStringList() const {
    QStringList names;
    for (const QColor color : Values)
        names.append(color.name(QColor::HexArgb));
    return names;
}

Color ColorRamp::Evaluate(float time) const {
    return Values.empty() ? Color::White() : Blend(Values, time);
}

} // namespace pw
