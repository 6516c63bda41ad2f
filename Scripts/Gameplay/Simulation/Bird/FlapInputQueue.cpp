/*
 * Keeps a bird's inputs sorted by id while their ticks can be moved, and drops them by id or by
 * tick. Removal keeps the order of what remains.
 */
#include "Scripts/Gameplay/Simulation/Bird/FlapInputQueue.h"

#include <algorithm>

namespace pw {

// The pointer leads into the vector, so do not hold it across an Add or a removal.
const FlapInput* FlapInputQueue::Find(int id) const {
    const auto found = std::ranges::find(_inputs, id, &FlapInput::id);
    return found == _inputs.end() ? nullptr : &*found;
}

void FlapInputQueue::Add(const FlapInput& input) {
    // Inputs may arrive out of order; each goes behind those with a lower or equal id.
    _inputs.insert(std::ranges::upper_bound(_inputs, input.id, {}, &FlapInput::id), input);
}

// Moving id 5 from tick 10 to 12, with ids 6 and 7 at 11 and 12, sends those to 13 and 14. An
// unknown id changes nothing.
void FlapInputQueue::Postpone(int id, int tick) {
    const auto postponed = std::ranges::find(_inputs, id, &FlapInput::id);
    if (postponed == _inputs.end())
        return;

    int nextTick = tick;
    for (FlapInput& input : _inputs) {
        if (input.tick > postponed->tick && input.tick <= tick)
            input.tick = ++nextTick;
    }
    // Set last, because the loop compares with the old tick.
    postponed->tick = tick;
}

void FlapInputQueue::Remove(int id) {
    std::erase_if(_inputs, [id](const FlapInput& input) { return input.id == id; });
}

// Drops the given tick too, whereas RemoveAfter keeps it.
void FlapInputQueue::RemoveUpTo(int tick) {
    std::erase_if(_inputs, [tick](const FlapInput& input) { return input.tick <= tick; });
}

void FlapInputQueue::RemoveAfter(int tick) {
    std::erase_if(_inputs, [tick](const FlapInput& input) { return input.tick > tick; });
}

std::string FlapInputQueue::ToString() const {
    std::string text;
    for (const FlapInput& input : _inputs)
        text.append(text.empty() ? "" : ",").append(input.ToString());
    return text;
}

} // namespace pw
