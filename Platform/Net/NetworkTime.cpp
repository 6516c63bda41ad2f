#include "Platform/Net/NetworkTime.h"

#include "Platform/Core/Clock.h"

#include <algorithm>
#include <cmath>

namespace pw {

namespace {

/// In ticks. Keeps a sum of tick lengths that rounding left just short from counting as the tick before.
constexpr double TickTolerance = 1e-4;
/// Each new sample weighs as one of this many.
constexpr int SmoothedSamples = 4;

std::unique_ptr<RealTimeProvider>& Provider() {
    static auto provider = std::make_unique<RealTimeProvider>();
    return provider;
}

} // namespace

NetworkTime NetworkTime::At(double seconds, int tickRate) {
    return {seconds, static_cast<int>(std::floor(seconds * tickRate + TickTolerance)), tickRate};
}

double RealTimeProvider::RealTimeSinceStartup() const {
    return Time::Realtime();
}

double RealTimeProvider::UnscaledTime() const {
    return Time::Realtime();
}

float RealTimeProvider::UnscaledDeltaTime() const {
    return Time::UnscaledDeltaTime();
}

float RealTimeProvider::DeltaTime() const {
    return Time::DeltaTime();
}

float RealTimeProvider::FixedDeltaTime() const {
    return Time::FixedDeltaTime;
}

const RealTimeProvider& RealTimeProvider::Current() {
    return *Provider();
}

void RealTimeProvider::Replace(std::unique_ptr<RealTimeProvider> provider) {
    Provider() = std::move(provider);
}

void NetworkTimeSystem::StartAsServer() {
    *this = {};
}

void NetworkTimeSystem::StartAsGuest(double serverTime, double roundTrip) {
    *this = {};
    _isGuest = true;
    _roundTrip = roundTrip;
    _serverOffset = _targetServerOffset = serverTime;
    _localOffset = TargetLocalOffset();
}

// The first sample replaces the rough measurement of the start, which may have included a resend.
void NetworkTimeSystem::AddSample(double serverTime, double roundTrip) {
    _sampleCount = std::min(_sampleCount + 1, SmoothedSamples);
    _roundTrip += (roundTrip - _roundTrip) / _sampleCount;
    _targetServerOffset += (serverTime - _elapsed - _targetServerOffset) / _sampleCount;
}

void NetworkTimeSystem::Advance(double seconds) {
    _elapsed += seconds;
    if (!_isGuest)
        return;

    // At a ratio above 1 a clock would run backwards.
    const double maxStep = std::clamp(AdjustmentRatio, 0.0, 1.0) * seconds;
    const auto approach = [&](double& offset, double target) {
        const double error = target - offset;
        offset += std::abs(error) > HardResetThresholdSec ? error : std::clamp(error, -maxStep, maxStep);
    };
    approach(_serverOffset, _targetServerOffset);
    approach(_localOffset, TargetLocalOffset());
}

} // namespace pw
