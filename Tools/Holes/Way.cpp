/*
 * Stores ways as text beside their hole and flies them in the real game loop to see where they
 * end. Fly holds each stroke for its ticks through Step, which reports the ending, and Replay does
 * this from the tee with a fresh flight. The ghost cup announces itself by an event during a step,
 * so a flag carries it to the moment the bird finishes.
 */
#include "Tools/Holes/Way.h"

#include "Scripts/Gameplay/Simulation/Nodes/GoalCupNode.h"
#include "Tools/Holes/IdeaWatch.h"

#include <fstream>
#include <sstream>

namespace pw::holes {
namespace {

using enum FlapInput::State;

/// In the order of `FlapInput::State`.
constexpr std::string_view ButtonLetters = "-LRB";

// Works on its own copy of the path, so "01" with any extension becomes "01.way" in the same
// folder.
std::filesystem::path WayFile(std::filesystem::path holeFile) {
    return holeFile.replace_extension(".way");
}

// The letter is read before the number, so "-12" is nothing held for 12 ticks and not a negative
// count. Zero or negative ticks, as in "R0", are refused. The letter's place in ButtonLetters is
// the value of the state.
Way ReadStrokes(std::istream& line) {
    Way way;
    for (char letter; line >> letter;) {
        int ticks = 0;
        if (ButtonLetters.find(letter) == std::string_view::npos || !(line >> ticks) || ticks <= 0)
            throw Exception("The stored way has a malformed stroke.");
        way.push_back({static_cast<FlapInput::State>(ButtonLetters.find(letter)), ticks});
    }
    return way;
}

// An unknown way gets no line at all, and Read then leaves it empty.
void WriteWay(std::ostream& file, std::string_view goal, const Way& way) {
    if (way.empty())
        return;
    file << goal;
    for (const Stroke& stroke : way)
        file << ' ' << ButtonLetters[static_cast<size_t>(stroke.Buttons)] << stroke.Ticks;
    file << '\n';
}

} // namespace

int TicksOf(const Way& way) {
    int ticks = 0;
    for (const Stroke& stroke : way)
        ticks += stroke.Ticks;
    return ticks;
}

// Gives DidFlap the buttons before and after each change, starting with none held. The exchange
// must come before the new state in the list: it hands out the old one while storing the next.
int FlapsOf(const Way& way) {
    int flaps = 0;
    FlapInput::State held = NONE_DOWN;
    for (const Stroke& stroke : way)
        flaps += FlapInput{0, 0, std::exchange(held, stroke.Buttons), stroke.Buttons}.DidFlap();
    return flaps;
}

// R40 lengthened by 5 ticks of R becomes R45. A new stroke is added only if it lasts at least one
// tick.
void Append(Way& way, FlapInput::State buttons, int ticks) {
    if (!way.empty() && way.back().Buttons == buttons)
        way.back().Ticks += ticks;
    else if (ticks > 0)
        way.push_back({buttons, ticks});
}

// A missing file reads as no lines and so gives two empty ways. If a goal comes twice, the later
// line wins.
StoredWays StoredWays::Read(const std::filesystem::path& holeFile) {
    StoredWays ways;
    std::ifstream file(WayFile(holeFile));
    for (std::string text; std::getline(file, text);) {
        std::istringstream line(text);
        std::string goal;
        line >> goal;
        if (goal != "cup" && goal != "ghost")
            throw Exception("A stored way leads to 'cup' or 'ghost', not to '" + goal + "'.");
        (goal == "cup" ? ways.Cup : ways.Ghost) = ReadStrokes(line);
    }
    return ways;
}

void StoredWays::Write(const std::filesystem::path& holeFile) const {
    std::ofstream file(WayFile(holeFile));
    WriteWay(file, "cup", Cup);
    WriteWay(file, "ghost", Ghost);
    // Flushing here brings out a failed write while it can still be thrown; the destructor would
    // swallow it. A file that did not open fails here too.
    if (!file.flush())
        throw Exception("Cannot write " + WayFile(holeFile).string());
}

// _hole is declared before _host, so it copies the pointer before the host's initializer moves it
// away.
TestFlight::TestFlight(std::shared_ptr<const HoleDefinition> hole) : _hole(hole), _host(std::move(hole)) {
    GoalCupNode::GhostCupTriggeredEvent.Subscribe(this, [this] { _foundGhost = true; });
    // Lets the host run up to the start tick, whatever tick it begins at.
    _host.Step(WayStartTick - _host.Tick());
}

Ending TestFlight::Step(FlapInput::State buttons) {
    _host.Hold(buttons);
    _host.Step();
    // Finishing is tested before death, so a tick that sets both flags counts as a cup.
    if (_host.Bird().IsStateFlagSet(GameState::FINISHED))
        return _foundGhost ? Ending::GhostCup : Ending::Cup;
    return _host.Bird().IsStateFlagSet(GameState::DEAD) ? Ending::Death : Ending::None;
}

Ending TestFlight::Fly(const Way& way, Trace* trace) {
    std::optional<IdeaWatch> idea;
    // Without a trace nobody asks about the idea, and the watch is spared.
    if (trace && _hole->Idea)
        idea.emplace(*_hole->Idea, _host.Bird(), _host.Game().LevelAnchor());
    for (const Stroke& stroke : way) {
        for (int tick = 0; tick < stroke.Ticks; ++tick) {
            // Read before the step, because a rise in the count is what marks a flap in the trace.
            const int flapsBefore = _host.Bird().FlapCount();
            const Ending ending = Step(stroke.Buttons);
            if (trace) {
                trace->Path.push_back(Position());
                if (_host.Bird().FlapCount() > flapsBefore)
                    trace->Flaps.push_back(Position());
                if (idea) {
                    idea->Observe();
                    // Updated on each tick, since the flight can end in the middle of a stroke.
                    trace->UsesIdea = idea->IsUsed();
                }
            }
            if (ending != Ending::None)
                return ending;
        }
    }
    return Ending::None;
}

Replayed Replay(const std::shared_ptr<const HoleDefinition>& hole, const Way& way) {
    TestFlight flight(hole);
    TestFlight::Trace trace;
    const Ending ending = flight.Fly(way, &trace);
    return {ending, flight.Score(), trace.UsesIdea};
}

void TestFlight::Restore(const HeadlessHost::Snapshot& snapshot) {
    _host.Restore(snapshot);
    // The flag lives outside the host's snapshot. Left set, it would turn a later plain cup into a
    // ghost cup.
    _foundGhost = false;
}

} // namespace pw::holes
