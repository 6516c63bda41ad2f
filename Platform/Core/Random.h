#pragma once

#include "Platform/Core/Math.h"

#include <cstdint>

namespace pw {

/// The game's shared random numbers. Not for the simulation, which must replay, nor for secrets.
class Random {
public:
    static void Seed(std::uint32_t seed);

    /// From `min` up to but not including `max`; `min` if that is empty.
    static int Range(int min, int max);
    /// Both ends included.
    static float Range(float min, float max);
    static float Value() { return Range(0.0f, 1.0f); }
};

} // namespace pw
