/*
 * Provides a float colour that converts to and from Qt's, and a gradient made of such colours.
 * Arithmetic covers all four channels and does not clamp, so results may leave the range 0 to 1
 * until they are converted to QColor.
 */
#pragma once

#include <QColor>
#include <cstdint>
#include <vector>

namespace pw {

/// Channels from 0 to 1, not premultiplied. In QML it is a colour.
struct Color {
    float R = 1;
    float G = 1;
    float B = 1;
    float A = 1;

    constexpr Color() = default;
    constexpr Color(float r, float g, float b, float a = 1) : R(r), G(g), B(b), A(a) {}
    Color(const QColor& color) : R(color.redF()), G(color.greenF()), B(color.blueF()), A(color.alphaF()) {}
    operator QColor() const;

    /// From 0xRRGGBB.
    static constexpr Color Rgb(std::uint32_t rgb, float alpha = 1) {
        // 0xFF8000 gives R = 255/255, G = 128/255 and B = 0. Bits above the lowest 24 are dropped,
        // so alpha has to come as its own argument.
        return {(rgb >> 16 & 0xFF) / 255.0f, (rgb >> 8 & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, alpha};
    }
    static constexpr Color White() { return {1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    constexpr Color operator+(Color other) const { return {R + other.R, G + other.G, B + other.B, A + other.A}; }
    constexpr Color operator-(Color other) const { return {R - other.R, G - other.G, B - other.B, A - other.A}; }
    constexpr Color operator*(Color other) const { return {R * other.R, G * other.G, B * other.B, A * other.A}; }
    // Alpha is scaled too: White() * 0.5f is a half-transparent grey.
    constexpr Color operator*(float factor) const { return {R * factor, G * factor, B * factor, A * factor}; }

    constexpr bool operator==(const Color&) const = default;
    // The comparison is exact, and QColor stores channels more coarsely than a float, so a colour
    // may differ from its own round trip.
    bool operator==(const QColor& color) const { return *this == Color(color); }
};

/// Colours along 0 to 1, blended linearly.
struct Gradient {
    struct Key {
        float Time = 0;
        Color Value;
    };

    /// In rising order of time.
    std::vector<Key> Keys;

    /// White without keys.
    Color Evaluate(float time) const;
};

} // namespace pw
