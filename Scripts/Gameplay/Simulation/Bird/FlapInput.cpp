/*
 * Works out which button steers after a change, and carries an input to and from text and the
 * wire.
 */
#include "Scripts/Gameplay/Simulation/Bird/FlapInput.h"

#include "Platform/Net/Wire.h"

namespace pw {

// With one button left, a new press names it, and otherwise the release of its partner does: from
// BOTH_DOWN to RIGHT_DOWN, left was released, so right steers.
FlapInput::State FlapInput::ActiveButtonDown() const {
    if (AreBothButtonsDown() || !IsAnyButtonDown())
        return currentInputState;
    if (DidNewlyPressAny())
        return DidNewlyPressLeft() ? State::LEFT_DOWN : State::RIGHT_DOWN;
    return DidReleaseLeft() ? State::RIGHT_DOWN : State::LEFT_DOWN;
}

std::string FlapInput::ToString() const {
    return fmt::format("[{0}=>{1} ({2}:{3})]", pw::ToString(previousInputState), pw::ToString(currentInputState), tick,
                       id);
}

void FlapInput::Write(ByteWriter& writer) const {
    writer.WriteFixed(tick);
    writer.WriteFixed(id);
    writer.Write(previousInputState);
    writer.Write(currentInputState);
}

FlapInput FlapInput::Read(ByteReader& reader) {
    // Braces evaluate from left to right, so this order must match Write.
    return {reader.ReadFixed<int>(), reader.ReadFixed<int>(), reader.Read<State>(), reader.Read<State>()};
}

std::string_view ToString(FlapInput::State state) {
    constexpr std::array names{"NONE_DOWN", "LEFT_DOWN", "RIGHT_DOWN", "BOTH_DOWN"};
    // Throws std::out_of_range for a value without a name.
    return names.at(static_cast<std::size_t>(state));
}

} // namespace pw
