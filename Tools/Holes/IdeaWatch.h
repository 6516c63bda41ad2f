#pragma once

#include "Platform/Core/Lifetime.h"
#include "Scripts/Gameplay/Simulation/Holes/HoleDefinition.h"

#include <deque>
#include <vector>

namespace pw {
class LaserNode;
class SceneObject;
class SkimmoNetworkBird;
} // namespace pw

namespace pw::holes {

/// Tells, tick by tick, whether a bird makes use of its hole's idea: what it sticks to, touches and enters.
class IdeaWatch : public Mortal {
public:
    IdeaWatch(const IdeaDefinition& idea, SkimmoNetworkBird& bird, const SceneObject& level);

    /// After each tick.
    void Observe();
    bool IsUsed() const { return _isUsed; }

private:
    bool IsInSpan() const;
    bool IsTouching() const;
    bool PassesBlade() const;
    bool CrossesBeam();

    IdeaDefinition _idea;
    SkimmoNetworkBird& _bird;
    std::vector<LaserNode*> _lasers;
    /// Where the beams' paths lay, and where the bird was, over the last `SweepTicks`, newest last.
    std::deque<std::vector<std::pair<Vec2, Vec2>>> _recentBeams;
    std::deque<Vec2> _recentPlaces;
    bool _isUsed = false;
};

} // namespace pw::holes
