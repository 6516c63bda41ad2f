#pragma once

#include "Platform/Core/Random.h"

namespace pw::MathUtils {

/// Both ends are included.
inline float DeviateRandom(float value, float deviation) {
    return Random::Range(value - deviation, value + deviation);
}

/// The upper end is left out.
inline int DeviateRandom(int value, int deviation) {
    return Random::Range(value - deviation, value + deviation);
}

} // namespace pw::MathUtils
