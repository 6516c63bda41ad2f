/*
 * Builds a one-lawn level from hole text and runs it in a headless host, without the app's flow.
 * Play has to come first in a test, as every other helper uses the host that it creates. After
 * that, Throw places the bird and lets a set number of ticks pass, and the kills in between
 * collect in Deaths.
 */
#pragma once

#include "Platform/Scene/Scenes.h"
#include "Scripts/Gameplay/Simulation/Holes/HoleFile.h"
#include "Tests/Support/EngineTest.h"
#include "Tools/Headless/HeadlessHost.h"

namespace pw {

/// The real bird on a lawn at y = 0 that runs from x = 0 to 200, with the tee at 10 and the cup at 180.
class NodeTest : public EngineTest {
protected:
    void Play(const std::string& nodes, HeadlessOptions options = {}) {
        // The old game goes first, so a death raised while it is torn down is cleared as well.
        _host.reset();
        Deaths.clear();
        // The added nodes follow the lawn, so the lawn is terrain piece 1 and added pieces count
        // from 2.
        _host.emplace(ParseHole("Test", "ground 0,0 200,0\ntee 10\ncup 180\n" + nodes), options);
        Bird().BirdWasKilledEvent.Subscribe(this, [this](DeathCause cause, int) { Deaths.push_back(cause); });
    }

    HeadlessHost& Host() { return *_host; }
    SkimmoNetworkBird& Bird() { return _host->Bird(); }
    Vec2 Position() { return Bird().BirdRigidBody().Position(); }
    Vec2 Velocity() { return Bird().BirdRigidBody().Velocity(); }

    void Throw(Vec2 from, Vec2 velocity, int ticks) {
        _host->Launch(from, velocity);
        _host->Step(ticks);
    }

    [[nodiscard]] bool TickUntil(const std::function<bool()>& condition, int ticks = 600) {
        while (!condition() && ticks-- > 0)
            _host->Step();
        // Checked once more, so a condition met by the very last tick still counts.
        return condition();
    }

    template <class T>
    static T& Find() {
        // The scene must hold a T, as the result is dereferenced unchecked.
        return *Ref<T>(Scenes::Find<T>());
    }

    std::vector<DeathCause> Deaths;

private:
    std::optional<HeadlessHost> _host;
};

} // namespace pw
