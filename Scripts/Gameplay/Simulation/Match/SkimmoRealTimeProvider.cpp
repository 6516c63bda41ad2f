#include "Scripts/Gameplay/Simulation/Match/SkimmoRealTimeProvider.h"

#include "Platform/Core/Clock.h"

namespace pw {

namespace {

/// In place before any scene loads, in every program that links the simulation.
const bool s_isInstalled = (RealTimeProvider::Replace(std::make_unique<SkimmoRealTimeProvider>()), true);

} // namespace

double SkimmoRealTimeProvider::UnscaledTime() const {
    return UseScaledTime ? Time::Now() : RealTimeProvider::UnscaledTime();
}

float SkimmoRealTimeProvider::UnscaledDeltaTime() const {
    return UseScaledTime ? DeltaTime() : RealTimeProvider::UnscaledDeltaTime();
}

} // namespace pw
