#pragma once

#include "Platform/Core/Math.h"

#include <random>
#include <vector>

namespace pw {

class HeadlessHost;

/// Flies every bird of a host about the hole like a restless player: taps, glides, turns and dives.
/// The same seed gives the same flights.
class RandomPilot {
public:
    RandomPilot(HeadlessHost& host, unsigned seed);

    /// Chooses the buttons for the next tick.
    void Steer();
    /// Steps the host, steering as it goes.
    void Fly(int ticks);
    /// Sends the birds that are in the cup off from the tee again. A replay cannot cross this moment.
    void RelaunchFinishedBirds();

private:
    struct Flight {
        int NextChangeTick = 0;
        /// Where the bird is making for, which spreads the birds over the hole.
        Vec2 Goal;
    };

    void ChangeButtons(std::size_t bird);
    Vec2 PickGoal();
    int Between(int least, int most);

    HeadlessHost& _host;
    std::mt19937 _random;
    std::vector<Flight> _flights;
};

} // namespace pw
