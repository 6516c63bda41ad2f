#pragma once

#include "Platform/Core/Color.h"
#include "Scripts/Gameplay/Simulation/Nodes/LevelNode.h"

namespace pw {

/// A box that pushes a bird along its own y axis. Inside it a bird feels hardly any of the world's gravity.
class GravityFieldNode : public LevelNode, public ILevelZone {
public:
    /// 0 to 100.
    int Strength = 50;
    Color Colour;

    Vec2 Size() const;
    void SetSize(Vec2 size);
    Vec2 Force() const;

    void OnZoneEntered(SkimmoNetworkBird& bird) override;
    void OnZoneStayed(SkimmoNetworkBird& bird) override;
    void OnZoneExited(SkimmoNetworkBird& bird) override;
};

} // namespace pw
