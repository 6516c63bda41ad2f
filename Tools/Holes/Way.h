#pragma once

#include "Tools/Headless/HeadlessHost.h"

#include <filesystem>

namespace pw::holes {

inline constexpr int TicksPerSecond = 60;
/// No person changes their fingers faster.
inline constexpr int ShortestStroke = 6;
/// A hole must suit a 45-second race.
inline constexpr int LongestWay = 30 * TicksPerSecond;
/// Every way begins at this tick, and so finds the moving parts where it expects them.
inline constexpr int WayStartTick = 240;

/// Buttons held for some ticks.
struct Stroke {
    FlapInput::State Buttons;
    int Ticks;
};

/// From the tee into a cup. As text, "R40 -12 B30" is right for 40 ticks, nothing for 12 and both for 30.
using Way = std::vector<Stroke>;

int TicksOf(const Way& way);
/// The presses of a flap button. The game scores a way by what its results board shows, which `TestFlight::Score`
/// gives: a swish takes one of these off.
int FlapsOf(const Way& way);
/// Lengthens the last stroke if it holds the same buttons.
void Append(Way& way, FlapInput::State buttons, int ticks);

/// What the file `NN.way` beside a hole holds. A way that is not known is empty.
struct StoredWays {
    Way Cup;
    Way Ghost;

    /// Throws for a malformed file.
    static StoredWays Read(const std::filesystem::path& holeFile);
    void Write(const std::filesystem::path& holeFile) const;
};

enum class Ending { None, Death, Cup, GhostCup };

/// One bird on one hole in the real game loop, waiting on the tee at `WayStartTick`.
class TestFlight : public Mortal {
public:
    struct Trace {
        std::vector<Vec2> Path;
        std::vector<Vec2> Flaps;
        /// Whether the bird made use of the hole's idea; false for a hole that names none.
        bool UsesIdea = false;
    };

    explicit TestFlight(std::shared_ptr<const HoleDefinition> hole);

    Vec2 Position() const { return _host.Bird().BirdRigidBody().Position(); }
    Vec2 Velocity() const { return _host.Bird().BirdRigidBody().Velocity(); }
    /// The flaps that the results board shows: presses and penalties, less one for a swish into the cup.
    int Score() const { return _host.Bird().FlapCount(); }

    Ending Step(FlapInput::State buttons);
    /// Flies on from where the bird is, until the way or the flight ends.
    Ending Fly(const Way& way, Trace* trace = nullptr);

    HeadlessHost::Snapshot Save() const { return _host.Save(); }
    void Restore(const HeadlessHost::Snapshot& snapshot);

private:
    std::shared_ptr<const HoleDefinition> _hole;
    HeadlessHost _host;
    bool _foundGhost = false;
};

/// What a way does when it is flown from the tee.
struct Replayed {
    Ending Reaches = Ending::None;
    /// What the results board shows.
    int Score = 0;
    bool UsesIdea = false;

    /// Lower scores are better, and of equal ones a way that uses the hole's idea.
    bool IsBetterThan(const Replayed& than) const {
        return Score < than.Score || (Score == than.Score && UsesIdea && !than.UsesIdea);
    }
};

Replayed Replay(const std::shared_ptr<const HoleDefinition>& hole, const Way& way);

} // namespace pw::holes
