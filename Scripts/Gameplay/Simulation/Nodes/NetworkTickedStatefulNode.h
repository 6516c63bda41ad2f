#pragma once

#include "Scripts/Gameplay/Simulation/Nodes/LevelNode.h"

namespace pw {

class RigidBody2D;
class SkimmoNetworkGameManager;

/// A part of the level whose state follows from the tick alone, so that every peer and every replay agree on it and
/// nothing about it is sent. Its object carries a `LevelNode`.
class NetworkTickedStatefulNode : public Component {
public:
    /// The tick of the last restart, from which single player counts every cycle; 0 after a change of scene.
    static inline int LastResetTick = 0;

    /// Listens for restarts and changes of scene. Runs when the program starts.
    static void Initialize();
    static void ResetAllToInitialState();

    void ResetToInitialState();
    /// Where in the table that tick falls.
    virtual int GetLoopTickAtTick(int tick) const;

protected:
    void OnCreated() override;
    void OnFrameUpdate() override;

    /// Called once, as soon as the network ticks.
    virtual void BuildStatesTable(int tickRate) = 0;
    virtual int StateCount() const = 0;
    /// Not called while the table is empty. `forceReset` when the tick is jumped to rather than played.
    virtual void OnTick(int tick, bool forceReset) = 0;
    /// Draws the node `blend` of the way from the tick before `tick` to `tick`.
    virtual void UpdateSprite(int /*tick*/, float /*blend*/) {}

    /// The ticks that the node has been running for.
    static int TicksIntoCycles(int tick);

    LevelNode& Node() const { return *_levelNode; }
    /// None when the node's physics object has none.
    RigidBody2D* PhysicsRigidbody() const { return _physicsRigidbody; }

private:
    Routine WaitForTicks();

    LevelNode* _levelNode = nullptr;
    RigidBody2D* _physicsRigidbody = nullptr;
    Ref<SkimmoNetworkGameManager> _game;
};

/// A ticked node with one `State` for each tick of its cycle.
template <class State>
class NetworkTickedStatefulNodeOf : public NetworkTickedStatefulNode {
public:
    const std::vector<State>& StatesTable() const { return _statesTable; }
    virtual State GetStateForTick(int tick) const {
        return _statesTable.empty() ? State() : State(_statesTable[GetLoopTickAtTick(tick)]);
    }

protected:
    virtual void ApplyState(State state, bool forceReset) = 0;

    int StateCount() const final { return static_cast<int>(_statesTable.size()); }
    void OnTick(int tick, bool forceReset) final { ApplyState(GetStateForTick(tick), forceReset); }

    /// Makes the cycle go out and come back.
    void AppendReversed() {
        const std::vector<State> outward = _statesTable;
        _statesTable.insert(_statesTable.end(), outward.rbegin(), outward.rend());
    }

    std::vector<State> _statesTable;
};

} // namespace pw
