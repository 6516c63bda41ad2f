/*
 * Steers each bird of a host by holding random buttons for random spans, leaning towards a goal
 * inside the hole's bounds. Fly calls Steer before each step of the host, and Steer gives new
 * buttons to the birds whose NextChangeTick has come. All draws come from one generator, so their
 * order decides the flights.
 */
#include "Tools/Headless/RandomPilot.h"

#include "Scripts/Gameplay/Simulation/Holes/HoleDefinition.h"
#include "Scripts/Gameplay/Simulation/Nodes/LevelManager.h"
#include "Tools/Headless/HeadlessHost.h"

namespace pw {

RandomPilot::RandomPilot(HeadlessHost& host, unsigned seed) : _host(host), _random(seed), _flights(host.BirdCount()) {
    for (Flight& flight : _flights)
        flight.Goal = PickGoal();
}

void RandomPilot::Steer() {
    for (std::size_t bird = 0; bird < _flights.size(); ++bird) {
        if (_host.Tick() >= _flights[bird].NextChangeTick)
            ChangeButtons(bird);
    }
}

void RandomPilot::Fly(int ticks) {
    for (int tick = 0; tick < ticks; ++tick) {
        Steer();
        _host.Step();
    }
}

void RandomPilot::RelaunchFinishedBirds() {
    for (std::size_t bird = 0; bird < _flights.size(); ++bird) {
        if (_host.Bird(bird).IsStateFlagSet(GameState::FINISHED))
            _host.Launch(LevelManager::Current()->InitialSpawnPosition().WorldPosition, {}, bird);
    }
}

void RandomPilot::ChangeButtons(std::size_t bird) {
    using enum FlapInput::State;
    Flight& flight = _flights[bird];
    if (Between(1, 40) == 1)
        flight.Goal = PickGoal();

    const Vec2 toGoal = flight.Goal - _host.Bird(bird).BirdRigidBody().Position();
    // One time in five the wish is turned round: with the goal to the right, a draw of 1 steers
    // left.
    const bool wantsRight = (toGoal.X > 0) != (Between(1, 5) == 1);
    const bool wantsHeight = toGoal.Y > 0;
    FlapInput::State buttons = wantsRight ? RIGHT_DOWN : LEFT_DOWN;
    if (_host.HeldButtons(bird) != NONE_DOWN)
        buttons = Between(1, 4) > 1 ? NONE_DOWN : _host.HeldButtons(bird) == BOTH_DOWN ? buttons : BOTH_DOWN;

    _host.Hold(buttons, bird);
    // A goal above keeps the span to 25 ticks at most, so that presses follow each other faster.
    flight.NextChangeTick = _host.Tick() + Between(1, wantsHeight ? 25 : 80);
}

Vec2 RandomPilot::PickGoal() {
    const Rect bounds = LevelManager::Current()->Definition()->Bounds;
    const Vec2 share{static_cast<float>(Between(0, 100)), static_cast<float>(Between(0, 100))};
    return bounds.Min + bounds.Size() * share / 100;
}

int RandomPilot::Between(int least, int most) {
    // Both ends are included: Between(1, 5) adds a remainder of 0 to 4 to 1.
    return least + static_cast<int>(_random() % static_cast<unsigned>(most - least + 1));
}

} // namespace pw
