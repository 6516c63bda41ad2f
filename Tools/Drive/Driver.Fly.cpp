/*
 * Flies the local bird through a list of strokes, each of which says which flap buttons are held
 * and for how many game ticks. The words are parsed in full first, then the bird on the tee is
 * awaited, and two thumbs press on-screen buttons or arrow keys through the driver's hands. The
 * pacer runs the game until each stroke's last tick. The flight states seen on the way are printed
 * at the end.
 */
#include "Tools/Drive/Driver.h"

#include "Scripts/Gameplay/Simulation/Bird/SkimmoNetworkBird.h"
#include "Scripts/Gameplay/Simulation/Loop/SkimmoNetworkGameManager.h"
#include "Scripts/Gameplay/Simulation/Nodes/NetworkTickedStatefulNode.h"
#include "Tools/Drive/Pacer.h"

#include <fmt/format.h>

#include <charconv>
#include <memory>
#include <optional>

namespace pw::drive {

namespace {

// "L12" holds the left button for 12 ticks, "B5" both for 5, and "-30" neither for 30.
struct Stroke {
    bool HoldsLeft = false;
    bool HoldsRight = false;
    int Ticks = 0;
};

/// The number after the word's first character.
int ParseTicks(const std::string& word) {
    int ticks = 0;
    const char* end = word.data() + word.size();
    // The pointer test refuses trailing characters, as in "L5x". A missing or overflowing number
    // leaves ticks at 0, which the second test refuses along with negative numbers.
    if (std::from_chars(word.data() + 1, end, ticks).ptr != end || ticks <= 0)
        throw Exception(fmt::format("\"{0}\" does not end in a number of ticks", word));
    return ticks;
}

Stroke ParseStroke(const std::string& word) {
    if (word.find_first_of("LRB-") != 0)
        throw Exception(fmt::format("\"{0}\" does not begin with L, R, B or -", word));
    return {word[0] == 'L' || word[0] == 'B', word[0] == 'R' || word[0] == 'B', ParseTicks(word)};
}

SkimmoNetworkBird* BirdOnTee() {
    const Ref<SkimmoNetworkGameManager> game = SkimmoNetworkGameManager::Singleton();
    SkimmoNetworkBird* bird = game ? game->FindLocalNetworkBird() : nullptr;
    const bool isReady = bird && bird->IsStateFlagSet(GameState::ACTIVE) && bird->IsStateFlagSet(GameState::ON_TEE);
    return isReady ? bird : nullptr;
}

/// A finger that stays over one flap button, or the arrow key in its place.
class Thumb {
public:
    // A thumb with a point touches the screen; one without a point sends its name as a key.
    Thumb(Hands& hands, std::string name, Vec2 point) : _hands(hands), _name(std::move(name)), _point(point) {}
    Thumb(Hands& hands, std::string key) : _hands(hands), _name(std::move(key)) {}
    Thumb(const Thumb&) = delete;
    // Lifts the thumb when the flight ends, also by an exception, so no button stays held for the
    // next command.
    ~Thumb() { SetDown(false); }

    void SetDown(bool isDown) {
        // Does nothing if the state is unchanged, so "L10 B5" keeps the left thumb down
        // throughout. Hands would throw on a second press or release of the same finger.
        if (std::exchange(_isDown, isDown) == isDown)
            return;
        if (!_point)
            _hands.SetKey(_name, isDown);
        else if (isDown)
            _hands.Press(_name, *_point);
        else
            _hands.Release(_name);
    }

private:
    Hands& _hands;
    std::string _name;
    std::optional<Vec2> _point;
    bool _isDown = false;
};

} // namespace

void Driver::Fly(Arguments& arguments) {
    FlyWith(arguments, false);
}

void Driver::FlyByKeys(Arguments& arguments) {
    FlyWith(arguments, true);
}

void Driver::FlyWith(Arguments& arguments, bool byKeys) {
    std::string word = arguments.Word();
    std::optional<int> startTick;
    if (word.starts_with('@'))
        startTick = ParseTicks(std::exchange(word, arguments.Word()));
    std::vector<Stroke> strokes{ParseStroke(word)};
    while (!arguments.IsEmpty())
        strokes.push_back(ParseStroke(arguments.Word()));

    if (!_pacer.RunUntil(BirdOnTee, _timeout))
        throw Exception(fmt::format("no bird is ready on the tee after {0} s", _timeout));
    const auto thumb = [&](const char* name, const char* button, const char* key) {
        return byKeys ? std::make_unique<Thumb>(_hands, key)
                      : std::make_unique<Thumb>(_hands, name, AwaitReachable(button));
    };
    const std::unique_ptr<Thumb> left = thumb("the left thumb", "FlapLeft", "Left");
    const std::unique_ptr<Thumb> right = thumb("the right thumb", "FlapRight", "Right");

    const Ref<SkimmoNetworkGameManager> game = SkimmoNetworkGameManager::Singleton();
    const Ref<SkimmoNetworkBird> bird = BirdOnTee();
    if (startTick)
        _pacer.RunUntil([&] { return game->PresentTick() - NetworkTickedStatefulNode::LastResetTick >= *startTick; },
                        _timeout);

    std::vector<std::string_view> flightStates;
    // Stroke ends add up from this one tick, so a late frame does not delay what follows. From
    // tick 100, "L5 -10" ends at 105 and 115; if the first check comes at 106, the second stroke
    // gets 9 ticks.
    int endTick = game->PresentTick();
    // Also records the flight state, but only when it differs from the last one. A state that
    // comes and goes between two checks is not seen.
    const auto isStrokeOver = [&] {
        const std::string_view state = ToString(bird->CurrentFlightState());
        if (flightStates.empty() || flightStates.back() != state)
            flightStates.push_back(state);
        return game->PresentTick() >= endTick || bird->IsStateFlagSet(GameState::FINISHED);
    };
    for (const Stroke& stroke : strokes) {
        left->SetDown(stroke.HoldsLeft);
        right->SetDown(stroke.HoldsRight);
        endTick += stroke.Ticks;
        if (!_pacer.RunUntil(isStrokeOver, _timeout))
            throw Exception("the game does not tick");
    }
    if (bird->IsStateFlagSet(GameState::FINISHED))
        flightStates.emplace_back("FINISHED");
    _print(fmt::format("{0}", fmt::join(flightStates, " ")));
}

} // namespace pw::drive
