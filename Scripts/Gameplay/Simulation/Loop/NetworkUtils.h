#pragma once

#include "Platform/Net/NetworkComponent.h"

#include <deque>

namespace pw {

struct FlapInput;

/// Keeps a guest just far enough ahead of the server for its inputs to arrive in time. Does nothing on a server.
class NetworkUtils : public NetworkComponent {
    Q_OBJECT

public:
    /// The connection is too slow or too uneven for smooth play. Raised again and again while that lasts.
    static inline Event<> NetworkIssueDetectedEvent;

protected:
    void OnSpawnedOnNetwork() override;
    void OnDespawnedFromNetwork() override;

private:
    static constexpr int LateInputsPerPermanentBufferAdjustment = 3;

    Routine TuneNetworkBufferRoutine();
    void ListenForLateInputs();
    void RememberRoundTrip(float roundTrip);
    void TuneAdjustmentRatio();
    void CheckPing(float roundTrip);
    void OnRemotePlayerInputCorrected(const FlapInput& newInput, const FlapInput& oldInput, int ticksLate);

    Routine _tuning;
    /// Round trips in seconds: every recent one, and those that were no spikes.
    std::deque<float> _recentPingQueue;
    std::deque<float> _recentRTTs;

    bool _lateInputEventRegistered = false;
    int _lateInputsTotal = 0;
    int _lateTicksTotal = 0;
    int _lateInputsUntilBufferAdjustment = LateInputsPerPermanentBufferAdjustment;
    /// Seconds. It only ever grows.
    float _currentLateInputBuffer = 0;
    int _lastBadNetworkAdjustmentTick = 0;
};

} // namespace pw
