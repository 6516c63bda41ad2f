#pragma once

#include "Platform/Core/Color.h"
#include "Platform/Core/Math.h"

#include <array>
#include <cmath>
#include <type_traits>

namespace pw {

/// A number, a vector or a colour, as the channels that a tween blends. A number fills every channel, so that it also
/// stands for a uniform scale.
struct TweenValue {
    std::array<double, 4> Channels{};

    TweenValue() = default;
    TweenValue(double number) : Channels{number, number, number, number} {}
    TweenValue(Vec2 vector) : Channels{vector.X, vector.Y, 0, 0} {}
    TweenValue(Color color) : Channels{color.R, color.G, color.B, color.A} {}

    template <class T>
    T As() const {
        const auto channel = [this](int index) { return static_cast<float>(Channels[index]); };
        if constexpr (std::is_same_v<T, Vec2>)
            return {channel(0), channel(1)};
        else if constexpr (std::is_same_v<T, Color>)
            return {channel(0), channel(1), channel(2), channel(3)};
        else if constexpr (std::is_integral_v<T>)
            return static_cast<T>(std::llround(Channels[0]));
        else
            return static_cast<T>(Channels[0]);
    }

    /// This value with `share` of `other` added.
    TweenValue Plus(const TweenValue& other, double share = 1) const {
        TweenValue sum = *this;
        for (size_t i = 0; i < Channels.size(); ++i)
            sum.Channels[i] += other.Channels[i] * share;
        return sum;
    }
};

} // namespace pw
