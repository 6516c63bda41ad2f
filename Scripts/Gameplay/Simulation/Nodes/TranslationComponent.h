#pragma once

#include "Scripts/Gameplay/Simulation/Nodes/NetworkTickedStatefulNode.h"
#include "Scripts/Gameplay/Simulation/Nodes/NodeActions.h"
#include "Scripts/Gameplay/Simulation/Nodes/WorldTransformMemo.h"

namespace pw {

/// Moves its node along a path. The states are offsets from the node's root, which stays put.
class TranslationComponent : public NetworkTickedStatefulNodeOf<Vec2> {
public:
    /// Set these before the node is created.
    std::vector<TranslationAction> Actions;
    ActionRepeatMode RepeatMode = ActionRepeatMode::Loop;
    Vec2 InitialPosition;

    int GetLoopTickAtTick(int tick) const override;

private:
    void BuildStatesTable(int tickRate) override;
    void ApplyState(Vec2 state, bool forceReset) override;
    void UpdateSprite(int tick, float blend) override;
    /// Where the node's root stands, as `Object().Position()` gives it.
    Vec2 RootPosition();

    WorldTransformMemo _rootsParent;
};

} // namespace pw
