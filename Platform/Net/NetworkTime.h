#pragma once

#include <algorithm>
#include <limits>
#include <memory>
#include <optional>

namespace pw {

/// A moment of a session, counted from the server's start.
struct NetworkTime {
    /// Seconds.
    double Time = 0;
    /// The last tick at or before `Time`.
    int Tick = 0;
    int TickRate = 60;

    static NetworkTime At(double seconds, int tickRate);

    /// The length of a tick in seconds.
    float FixedDeltaTime() const { return 1.0f / static_cast<float>(TickRate); }
    /// Seconds since `Tick` began.
    double TickOffset() const { return Time - static_cast<double>(Tick) / TickRate; }
    /// The same as a share of a tick, 0 to 1. All that is drawn between two ticks blends by it, and so moves together.
    float TickPhase() const { return std::clamp(static_cast<float>(TickOffset() * TickRate), 0.0f, 1.0f); }
};

/// The clock that network time runs on. This one follows the engine; the game may put another in its place.
class RealTimeProvider {
public:
    virtual ~RealTimeProvider() = default;

    /// Measures round trips and time-outs, so it never pauses.
    virtual double RealTimeSinceStartup() const;
    virtual double UnscaledTime() const;
    /// How far network time moves in this frame.
    virtual float UnscaledDeltaTime() const;
    virtual float DeltaTime() const;
    virtual float FixedDeltaTime() const;

    static const RealTimeProvider& Current();
    /// Serves every network manager from now on.
    static void Replace(std::unique_ptr<RealTimeProvider> provider);
};

/// Keeps a guest's two clocks. Server time is the server's clock as its messages arrive here. Local time leads it by
/// the round trip and a buffer, so that what is sent for a local tick reaches the server before the server runs that
/// tick. On a server the two are the same.
class NetworkTimeSystem {
public:
    /// How much faster or slower than real time a clock may run while it closes on its target.
    double AdjustmentRatio = 0.1;
    /// Seconds of lead on top of the round trip.
    double LocalBufferSec = 0.1;
    /// A clock further than this from its target jumps to it. By default it never does.
    double HardResetThresholdSec = std::numeric_limits<double>::max();

    /// Starts a server's clock at 0.
    void StartAsServer();
    /// Starts a guest's clocks on their targets, from a first and rough measurement.
    void StartAsGuest(double serverTime, double roundTrip);
    /// Takes the server's time from an answer that has just arrived, `roundTrip` seconds after the question.
    void AddSample(double serverTime, double roundTrip);
    void Advance(double seconds);

    double LocalTime() const { return _elapsed + _localOffset; }
    double ServerTime() const { return _elapsed + _serverOffset; }
    /// Seconds, smoothed; 0 on a server.
    double RoundTrip() const { return _roundTrip; }

private:
    double TargetLocalOffset() const { return _targetServerOffset + _roundTrip + LocalBufferSec; }

    bool _isGuest = false;
    int _sampleCount = 0;
    double _elapsed = 0;
    double _localOffset = 0;
    double _serverOffset = 0;
    double _targetServerOffset = 0;
    double _roundTrip = 0;
};

} // namespace pw
