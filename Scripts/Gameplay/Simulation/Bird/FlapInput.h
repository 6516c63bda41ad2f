/*
 * Describes a button change as the set held before and the set held after, one bit a button.
 * Presses, releases, flaps and turns are all derived from those two sets, so an input can be
 * judged without looking at its neighbours. The tick and id place it among a bird's other inputs.
 */
#pragma once

#include "Scripts/Gameplay/Simulation/Bird/BirdStates.h"

#include <cstdint>
#include <string>

namespace pw {

class ByteReader;
class ByteWriter;

/// One press or release of a flap button.
struct FlapInput {
    /// The buttons that are held.
    enum class State : std::int32_t { NONE_DOWN = 0, LEFT_DOWN = 1, RIGHT_DOWN = 2, BOTH_DOWN = 3 };

    /// The tick of an input that the server discarded.
    static constexpr int INVALID_INPUT_TICK = -1;

    int tick = 0; ///< When it takes effect.
    int id = 0;   ///< Counts the inputs of one bird.
    State previousInputState = State::NONE_DOWN;
    State currentInputState = State::NONE_DOWN;

    static constexpr State Button(ControlDirection direction) {
        return direction == ControlDirection::LEFT ? State::LEFT_DOWN : State::RIGHT_DOWN;
    }
    // One shared button is enough: LEFT_DOWN against BOTH_DOWN is true, and NONE_DOWN on either
    // side is false.
    static constexpr bool Holds(State held, State buttons) { return (Bits(held) & Bits(buttons)) != 0; }
    static constexpr State With(State held, State buttons) { return State{Bits(held) | Bits(buttons)}; }
    static constexpr State Without(State held, State buttons) { return State{Bits(held) & ~Bits(buttons)}; }

    // Held now but not before: from LEFT_DOWN (1) to BOTH_DOWN (3) leaves 2, RIGHT_DOWN.
    State NewButtonDowns() const { return Without(currentInputState, previousInputState); }
    // The same with the sides swapped: from 3 to 1 leaves 2, so right was released.
    State NewButtonUps() const { return Without(previousInputState, currentInputState); }
    State HeldButtons() const { return State{Bits(previousInputState) & Bits(currentInputState)}; }

    bool DidNewlyPressLeft() const { return Holds(NewButtonDowns(), State::LEFT_DOWN); }
    bool DidNewlyPressRight() const { return Holds(NewButtonDowns(), State::RIGHT_DOWN); }
    bool DidNewlyPressAny() const { return NewButtonDowns() != State::NONE_DOWN; }
    bool DidReleaseLeft() const { return Holds(NewButtonUps(), State::LEFT_DOWN); }
    bool DidReleaseRight() const { return Holds(NewButtonUps(), State::RIGHT_DOWN); }
    bool DidReleaseAny() const { return NewButtonUps() != State::NONE_DOWN; }
    bool IsLeftButtonDown() const { return Holds(currentInputState, State::LEFT_DOWN); }
    bool IsRightButtonDown() const { return Holds(currentInputState, State::RIGHT_DOWN); }
    bool AreBothButtonsDown() const { return currentInputState == State::BOTH_DOWN; }
    bool IsAnyButtonDown() const { return currentInputState != State::NONE_DOWN; }
    bool WasAnyButtonDown() const { return previousInputState != State::NONE_DOWN; }

    // Needs all buttons up before, so pressing the second button while the first is held is no
    // flap.
    bool DidFlap() const { return !WasAnyButtonDown() && DidNewlyPressAny(); }
    // Letting go of one button while another is down also turns the bird. LEFT_DOWN to BOTH_DOWN
    // is false, and BOTH_DOWN to LEFT_DOWN is true.
    bool DidChangeDirection() const { return DidFlap() || (DidReleaseAny() && IsAnyButtonDown()); }

    /// The button that steers after this input.
    State ActiveButtonDown() const;

    /// Ignores the tick: an input that the server moved is still the same input.
    bool operator==(const FlapInput& other) const {
        return id == other.id && previousInputState == other.previousInputState &&
               currentInputState == other.currentInputState;
    }

    std::string ToString() const;
    void Write(ByteWriter& writer) const;
    static FlapInput Read(ByteReader& reader);

private:
    // A scoped enum has no bitwise operators of its own, so the set operations go through its
    // integer.
    static constexpr std::int32_t Bits(State state) { return static_cast<std::int32_t>(state); }
};

constexpr FlapInput::State LastValueOf(FlapInput::State) {
    return FlapInput::State::BOTH_DOWN;
}

std::string_view ToString(FlapInput::State state);

} // namespace pw
