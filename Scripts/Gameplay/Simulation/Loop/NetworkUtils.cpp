/*
 * Tunes how far a guest's local time runs ahead of the server's. After spawning, a routine samples
 * the round trip about five times a second, compares the actual lead with the desired one and sets
 * how fast the time system closes the gap. Separately, reports of late inputs widen the buffer
 * that is part of the desired lead. Both paths share the late input buffer and the tick of the
 * last big adjustment, which holds back further widening for a while.
 */
#include "Scripts/Gameplay/Simulation/Loop/NetworkUtils.h"

#include "Scripts/Gameplay/Simulation/Bird/SkimmoNetworkBird.h"
#include "Scripts/Gameplay/Simulation/Loop/SkimmoNetworkGameManager.h"

#include <numeric>

namespace pw {

PW_QML_TYPE(NetworkUtils)

namespace {

constexpr float InitialAdjustmentRatio = 0.1f;
constexpr float MinAdjustmentRatio = 0.035f;
constexpr float StandardMaxAdjustmentRatio = 0.15f;
constexpr float BadConnectionAdjustmentRatio = 0.5f;
/// Passes a second.
constexpr float TuneFrequency = 5;
constexpr std::size_t RecentPingDataPoints = 5;
constexpr std::size_t RecentRTTDataPoints = 3;

// Seconds.
constexpr float FirstTuneDelay = 0.1f;
// Seconds of error at which the ratio reaches its standard maximum.
constexpr float AdjustmentRatioInterpLimit = 0.3f;
constexpr float BadConnectionLeadTimeDifferenceThreshold = 0.5f;
constexpr float LocalBufferSec = 0.1f;
constexpr float BadPingThresholdSeconds = 0.5f;
constexpr float RecentRTTSpikeThreshold = 0.5f;
constexpr float LateInputBufferStep = 0.05f;
constexpr float BadNetworkAdjustmentCooldownSeconds = 0.5f;

// Needs at least one sample, as it divides by their number. Callers add a sample before they
// average.
float Average(const std::deque<float>& samples) {
    return std::accumulate(samples.begin(), samples.end(), 0.0f) / static_cast<float>(samples.size());
}

void KeepLatest(std::deque<float>& samples, float sample, std::size_t count) {
    if (samples.size() == count)
        samples.pop_front();
    samples.push_back(sample);
}

SkimmoNetworkBird* LocalBird() {
    const SkimmoNetworkGameManager* game = SkimmoNetworkGameManager::Singleton();
    return game ? game->FindLocalNetworkBird() : nullptr;
}

} // namespace

void NetworkUtils::OnSpawnedOnNetwork() {
    if (!IsGuest())
        return;
    NetworkTimeSystem& time = Network()->TimeSystem();
    time.AdjustmentRatio = InitialAdjustmentRatio;
    time.LocalBufferSec = LocalBufferSec;
    // No gap that can occur reaches this limit.
    time.HardResetThresholdSec = std::numeric_limits<double>::max();
    _tuning = TuneNetworkBufferRoutine();
}

void NetworkUtils::OnDespawnedFromNetwork() {
    _tuning.Stop();
    if (SkimmoNetworkBird* bird = LocalBird())
        bird->RemotePlayerInputCorrectedEvent.Unsubscribe(this);
    // Lets the next spawn subscribe again, to whichever bird is then the local one.
    _lateInputEventRegistered = false;
}

Routine NetworkUtils::TuneNetworkBufferRoutine() {
    co_await Delay(FirstTuneDelay);
    while (true) {
        const float roundTrip = static_cast<float>(Network()->RoundTripMilliseconds()) / 1000;
        ListenForLateInputs();
        // Must come before TuneAdjustmentRatio, which averages the remembered round trips and
        // would otherwise find none on the first pass.
        RememberRoundTrip(roundTrip);
        TuneAdjustmentRatio();
        CheckPing(roundTrip);
        co_await Delay(1 / TuneFrequency);
    }
}

void NetworkUtils::ListenForLateInputs() {
    // The bird is tested first, so the flag is not set until there is one to subscribe to. Until
    // then every pass tries again.
    if (SkimmoNetworkBird* bird = LocalBird(); bird && !std::exchange(_lateInputEventRegistered, true))
        bird->RemotePlayerInputCorrectedEvent.Subscribe(this, &NetworkUtils::OnRemotePlayerInputCorrected);
}

// Takes the first three samples as they come. After that it drops repeats of the last value and
// spikes: against an average of 0.1, a round trip of 0.7 is off by 0.6 and is ignored.
void NetworkUtils::RememberRoundTrip(float roundTrip) {
    if (_recentRTTs.size() == RecentRTTDataPoints) {
        const bool isSpike = std::abs(roundTrip - Average(_recentRTTs)) >= RecentRTTSpikeThreshold;
        if (isSpike || roundTrip == _recentRTTs.back())
            return;
    }
    KeepLatest(_recentRTTs, roundTrip, RecentRTTDataPoints);
}

void NetworkUtils::TuneAdjustmentRatio() {
    NetworkTimeSystem& time = Network()->TimeSystem();
    const auto leadTime = static_cast<float>(time.LocalTime() - time.ServerTime());
    // The desired lead is the average round trip plus both buffers. With 0.08 + 0.1 + 0 = 0.18
    // wanted and a lead of 0.03, the error is 0.15, the urgency 0.5 and the ratio 0.0925.
    const float error = std::abs(leadTime - (Average(_recentRTTs) + LocalBufferSec + _currentLateInputBuffer));
    if (error <= BadConnectionLeadTimeDifferenceThreshold) {
        const float urgency = Clamp01(error / AdjustmentRatioInterpLimit);
        time.AdjustmentRatio = Lerp(MinAdjustmentRatio, StandardMaxAdjustmentRatio, urgency);
        return;
    }

    Log::Warning("Significant gap between current and desired client lead time - adjusting aggressively");
    time.AdjustmentRatio = BadConnectionAdjustmentRatio;
    _lastBadNetworkAdjustmentTick = Network()->LocalTime().Tick;
    NetworkIssueDetectedEvent.Raise();
}

void NetworkUtils::CheckPing(float roundTrip) {
    // Spikes count here, unlike in RememberRoundTrip: four samples of 0.1 and one of 2.3 average
    // 0.54 and raise the event.
    KeepLatest(_recentPingQueue, roundTrip, RecentPingDataPoints);
    if (Average(_recentPingQueue) > BadPingThresholdSeconds)
        NetworkIssueDetectedEvent.Raise();
}

void NetworkUtils::OnRemotePlayerInputCorrected(const FlapInput&, const FlapInput&, int ticksLate) {
    Log::Warning("Server received local player's recent input {0} ticks late.", ticksLate);
    NetworkIssueDetectedEvent.Raise();

    const NetworkTime now = Network()->LocalTime();
    const auto tickRate = static_cast<float>(now.TickRate);
    // At 30 ticks a second, inputs reported within 15 ticks of the last big adjustment are not
    // counted, since they may stem from before it took effect.
    if (static_cast<float>(now.Tick - _lastBadNetworkAdjustmentTick) < tickRate * BadNetworkAdjustmentCooldownSeconds) {
        Log::Info("Remote player input received late, but we recently made network changes so waiting for possible "
                  "stabilization.");
        return;
    }

    ++_lateInputsTotal;
    _lateTicksTotal += ticksLate;
    if (--_lateInputsUntilBufferAdjustment > 0)
        return;

    const float averageLateness = static_cast<float>(_lateTicksTotal) / static_cast<float>(_lateInputsTotal) / tickRate;
    // Grows by at least one step each time. Three inputs, 18 ticks late in total at 30 ticks a
    // second, average 0.2 seconds, so the buffer goes from 0 to 0.2; the same average next time
    // gives 0.25.
    _currentLateInputBuffer = std::max(averageLateness, _currentLateInputBuffer + LateInputBufferStep);
    Log::Warning("{0} late inputs received, setting late input buffer to {1}", LateInputsPerPermanentBufferAdjustment,
                 _currentLateInputBuffer);
    // TuneAdjustmentRatio aims for the same sum, so the two must change together.
    Network()->TimeSystem().LocalBufferSec = _currentLateInputBuffer + LocalBufferSec;
    _lastBadNetworkAdjustmentTick = now.Tick;
    _lateInputsUntilBufferAdjustment = LateInputsPerPermanentBufferAdjustment;
}

} // namespace pw

#include "moc_NetworkUtils.cpp"
