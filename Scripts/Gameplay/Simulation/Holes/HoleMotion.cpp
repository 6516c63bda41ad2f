/*
 * Turns the tail of a statement that starts at `move`, `turn`, `spin` or `wait` into two lists of
 * timed actions, one for moves and one for turns. TakeMotion cuts that tail off as a statement of
 * its own and reads it until no word is left, so an unknown word ends in a HoleFault. Small
 * helpers read what may follow an action, such as its time and ease.
 */
#include "Scripts/Gameplay/Simulation/Holes/HoleMotion.h"

#include "Scripts/Gameplay/Simulation/Holes/HoleText.h"

#include <cmath>

namespace pw {
namespace {

constexpr float ShortestStep = 0.1f;

// Both parts are optional, but the time must come before the ease: in `move 10,0 ease-in 2s` the
// `2s` stays unread and TakeMotion rejects it.
template <class Action>
void ReadTiming(HoleStatement& motion, Action& action) {
    using enum ActionInterpolationMode;
    constexpr std::pair<std::string_view, ActionInterpolationMode> Eases[] = {
        {"linear", Linear}, {"ease-in", EaseIn}, {"ease-out", EaseOut}};
    if (motion.NextIsSeconds())
        action.Period = motion.Seconds(ShortestStep);
    for (const auto& [name, mode] : Eases) {
        if (motion.Accept(name))
            action.InterpolateMode = mode;
    }
}

template <class Action>
void AddWait(std::vector<Action>& actions, float seconds) {
    if (seconds > 0)
        actions.push_back({.Type = ActionType::Delay, .Period = seconds});
}

std::optional<ActionRepeatMode> ReadRepeat(HoleStatement& motion) {
    using enum ActionRepeatMode;
    constexpr std::pair<std::string_view, ActionRepeatMode> Modes[] = {{"loop", Loop}, {"pingpong", PingPong}};
    for (const auto& [name, mode] : Modes) {
        if (motion.Accept(name))
            return mode;
    }
    return std::nullopt;
}

} // namespace

std::optional<GroupDefinition> TakeMotion(HoleStatement& statement) {
    constexpr std::string_view Openers[] = {"move", "turn", "spin", "wait"};
    HoleStatement motion = statement.SplitAt(Openers);
    if (motion.AtEnd())
        return std::nullopt;

    GroupDefinition group;
    std::optional<ActionRepeatMode> moveRepeat, turnRepeat;
    Vec2 pathEnd;
    // Moves and turns run side by side; a wait or a repeat mode joins the kind that came last.
    bool isTurning = false;
    // Which list this wait belongs to is known only once the first action is read, so it is held
    // back: `wait 1s turn 90` puts the delay before the turn.
    const float openingWait = motion.Accept("wait") ? motion.Seconds(ShortestStep) : 0;
    while (!motion.AtEnd()) {
        const bool isFirst = group.Moves.empty() && group.Turns.empty();
        if (motion.Accept("move")) {
            isTurning = false;
            AddWait(group.Moves, isFirst ? openingWait : 0);
            pathEnd = motion.Point();
            ReadTiming(motion, group.Moves.emplace_back(TranslationAction{.RelativePosition = pathEnd}));
        } else if (motion.Accept("turn")) {
            isTurning = true;
            AddWait(group.Turns, isFirst ? openingWait : 0);
            ReadTiming(motion, group.Turns.emplace_back(RotationAction{.RotationRate = motion.Number("the angle")}));
        } else if (motion.Accept("spin")) {
            isTurning = true;
            AddWait(group.Turns, isFirst ? openingWait : 0);
            const float speed = motion.Number("degrees a second", -720, 720);
            // Keeps the division below away from zero.
            if (std::abs(speed) < 1)
                motion.Fail("a spin must be at least 1 degree a second");
            // One full turn in the time the speed needs, with its sign kept: -90 becomes -360
            // degrees over 4 seconds.
            group.Turns.push_back({ActionType::Rotate, ActionInterpolationMode::Linear, 360 / std::abs(speed),
                                   std::copysign(360.f, speed)});
        } else if (motion.Accept("wait")) {
            const float seconds = motion.Seconds(ShortestStep);
            isTurning ? AddWait(group.Turns, seconds) : AddWait(group.Moves, seconds);
        } else if (const auto mode = ReadRepeat(motion)) {
            (isTurning ? turnRepeat : moveRepeat) = mode;
        } else {
            // A word is left at this point, so this throws and the loop cannot hang on it.
            motion.ExpectNothingLeft();
        }
    }
    if (pathEnd == Vec2{} && group.Moves.size() < 2 && group.Turns.empty())
        motion.Fail("the motion goes nowhere");

    // A path that ends where it began, such as `move 10,0 move 0,0`, can start over without a
    // jump; any other goes back the way it came.
    group.MoveRepeat = moveRepeat.value_or(pathEnd == Vec2{} ? ActionRepeatMode::Loop : ActionRepeatMode::PingPong);
    group.TurnRepeat = turnRepeat.value_or(ActionRepeatMode::Loop);
    return group;
}

} // namespace pw
