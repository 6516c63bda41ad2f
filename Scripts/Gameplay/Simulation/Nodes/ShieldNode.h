#pragma once

#include "Platform/Core/Color.h"
#include "Scripts/Gameplay/Simulation/Nodes/LevelNode.h"

namespace pw {

/// A solid round obstacle. It stops lasers too.
class ShieldNode : public LevelNode {
public:
    Color Colour;

    float Radius() const;
    void SetRadius(float radius);
};

} // namespace pw
