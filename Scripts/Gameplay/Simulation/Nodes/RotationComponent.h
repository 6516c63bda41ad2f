#pragma once

#include "Scripts/Gameplay/Simulation/Nodes/NetworkTickedStatefulNode.h"
#include "Scripts/Gameplay/Simulation/Nodes/NodeActions.h"

namespace pw {

/// Turns its node. The states are degrees.
class RotationComponent : public NetworkTickedStatefulNodeOf<float> {
public:
    /// Set these before the node is created.
    std::vector<RotationAction> Actions;
    ActionRepeatMode RepeatMode = ActionRepeatMode::Loop;
    float InitialRotation = 0;

    int GetLoopTickAtTick(int tick) const override;
    /// In a loop, each cycle goes on from where the last one ended.
    float GetStateForTick(int tick) const override;

private:
    void BuildStatesTable(int tickRate) override;
    void ApplyState(float rotationState, bool forceReset) override;
    void UpdateSprite(int tick, float blend) override;
};

} // namespace pw
