#pragma once

#include "Scripts/Gameplay/Simulation/Holes/HoleFile.h"
#include "Tests/Support/EngineTest.h"
#include "Tools/Headless/HeadlessHost.h"

namespace pw {

/// A host on level ground from x = 0 to 300, with the tee at 20, the cup at 280 and plenty of sky.
class BirdTest : public EngineTest {
protected:
    using enum FlapInput::State;
    using enum FlightState;
    using enum GameState;

    /// `nodes` are further lines for the hole's file.
    void Start(const std::string& nodes = {}, HeadlessOptions options = {}) {
        _host.reset();
        _host.emplace(ParseHole("Flat", "ground 0,0 300,0\nbounds top 200\ntee 20\ncup 280 green 30 10\n" + nodes),
                      options);
    }

    void Stop() { _host.reset(); }

    HeadlessHost& Host() { return *_host; }
    SkimmoNetworkGameManager& Game() { return _host->Game(); }
    SkimmoNetworkBird& Bird() { return _host->Bird(); }
    Vec2 Position() { return Bird().BirdRigidBody().Position(); }
    Vec2 Velocity() { return Bird().BirdRigidBody().Velocity(); }
    FlightState State() { return Bird().CurrentFlightState(); }

    void HoldFor(FlapInput::State buttons, int ticks) {
        _host->Hold(buttons);
        _host->Step(ticks);
    }

    [[nodiscard]] bool TickUntil(const std::function<bool()>& condition, int mostTicks = 600) {
        for (int tick = 0; tick < mostTicks && !condition(); ++tick)
            _host->Step();
        return condition();
    }

    [[nodiscard]] bool TickUntil(GameState flags) {
        return TickUntil([&] { return Bird().IsStateFlagSet(flags); });
    }

    /// Counts the raises of an event from now on.
    template <class... Args>
    const int& Count(Event<Args...>& event) {
        int& count = _counts.emplace_back(0);
        event.Subscribe(this, [&count] { ++count; });
        return count;
    }

private:
    std::deque<int> _counts;
    std::optional<HeadlessHost> _host;
};

} // namespace pw
