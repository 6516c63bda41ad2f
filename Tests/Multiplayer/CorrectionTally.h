#pragma once

#include "Platform/Core/Lifetime.h"
#include "Scripts/Gameplay/Simulation/Loop/SkimmoGameTickRecord.h"

namespace pw {

class SkimmoNetworkBird;

/// Notes how often and how far a guest's replays move the birds, while its own is in play.
class CorrectionTally : public Mortal {
public:
    explicit CorrectionTally(SkimmoNetworkBird& ownBird);

    std::string ToString() const;

private:
    void OnReplayed(const SkimmoGameTickRecord& after);

    Ref<SkimmoNetworkBird> _ownBird;
    SkimmoGameTickRecord _before;
    int _ticksInPlay = 0;
    int _inputs = 0;
    int _lateInputs = 0;
    /// Distances in units.
    std::vector<float> _own;
    std::vector<float> _others;
};

} // namespace pw
