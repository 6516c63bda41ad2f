#pragma once

#include "Scripts/Gameplay/Simulation/Bird/FlapInput.h"

#include <span>
#include <vector>

namespace pw {

/// The inputs of one bird, in order of id. Applying an input leaves it here, since a replay needs it again.
class FlapInputQueue {
public:
    std::span<const FlapInput> Inputs() const { return _inputs; }
    /// None when no input has that id.
    const FlapInput* Find(int id) const;

    void Add(const FlapInput& input);
    /// Gives an input a later tick. The inputs that it would overtake move to the ticks after it.
    void Postpone(int id, int tick);

    void Remove(int id);
    void RemoveUpTo(int tick);
    void RemoveAfter(int tick);
    void Clear() { _inputs.clear(); }

    std::string ToString() const;

private:
    std::vector<FlapInput> _inputs;
};

} // namespace pw
