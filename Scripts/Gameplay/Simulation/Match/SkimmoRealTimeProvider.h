#pragma once

#include "Platform/Net/NetworkTime.h"

namespace pw {

/// The clock of network time throughout the game. On scaled time, pausing the game stops the ticks.
class SkimmoRealTimeProvider final : public RealTimeProvider {
public:
    static inline bool UseScaledTime = false;

    double UnscaledTime() const override;
    float UnscaledDeltaTime() const override;
};

} // namespace pw
