#pragma once

#include "Platform/Core/Color.h"
#include "Platform/Core/Math.h"

#include <QList>
#include <QStringList>

namespace pw {

/// Values spread evenly from 0 to 1 and blended linearly; 1 throughout when empty. In QML: `[0, 1, 0.5]`.
struct Ramp {
    std::vector<float> Values;

    Ramp() = default;
    Ramp(std::initializer_list<float> values) : Values(values) {}
    Ramp(const QList<qreal>& values) : Values(values.begin(), values.end()) {}
    operator QList<qreal>() const { return {Values.begin(), Values.end()}; }
    bool operator==(const QList<qreal>& values) const { return Values == Ramp(values).Values; }

    float Evaluate(float time) const;
};

/// The same for colours; white when empty. In QML: `["#ffd23e", "#00ff4d4a"]`.
struct ColorRamp {
    std::vector<Color> Values;

    ColorRamp() = default;
    ColorRamp(std::initializer_list<Color> values) : Values(values) {}
    ColorRamp(const QStringList& names);
    operator QStringList() const;
    bool operator==(const QStringList& names) const { return Values == ColorRamp(names).Values; }

    Color Evaluate(float time) const;
};

} // namespace pw
