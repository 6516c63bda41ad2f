/*
 * Turns a list of rotation actions into a table with one angle per tick, then reads that table to
 * pose the physics body and the picture. BuildStatesTable must have run before the other methods
 * have anything to show. The body gets its angle in ApplyState, while UpdateSprite blends two
 * neighbouring ticks for drawing.
 */
#include "Scripts/Gameplay/Simulation/Nodes/RotationComponent.h"

#include "Platform/Physics/RigidBody2D.h"
#include "Scripts/Infrastructure/Extensions/TarvoHelpers.h"

namespace pw {

// Angles add up from action to action. A half-second turn of 90 degrees at 8 ticks a second takes
// 4 states: with linear easing 0, 22.5 and 45, then 90.
void RotationComponent::BuildStatesTable(int tickRate) {
    float sum = 0;
    for (const RotationAction& action : Actions) {
        const int ticks = CeilToInt(action.Period * static_cast<float>(tickRate));
        const float turn = action.Type == ActionType::Delay ? 0 : action.RotationRate;
        for (int i = 0; i < ticks; ++i)
            _statesTable.push_back(sum + turn * EaseAction(action.InterpolateMode, static_cast<float>(i) / ticks));
        sum += turn;
        // The last state is overwritten with the full turn, since i / ticks stops short of 1. An
        // action of no ticks so lands its turn on the state before it.
        if (!_statesTable.empty())
            _statesTable.back() = sum;
    }
    if (RepeatMode == ActionRepeatMode::PingPong)
        AppendReversed();
}

int RotationComponent::GetLoopTickAtTick(int tick) const {
    // The outer max matters for an empty table, where StateCount() - 1 is -1.
    if (RepeatMode == ActionRepeatMode::NoRepeat)
        return std::max(std::min(tick, StateCount() - 1), 0);
    return NetworkTickedStatefulNode::GetLoopTickAtTick(tick);
}

float RotationComponent::GetStateForTick(int tick) const {
    // Guards back() and the division by StateCount() below.
    if (_statesTable.empty())
        return 0;
    int cycles = 0;
    if (RepeatMode == ActionRepeatMode::Loop) {
        // Whole cycles, rounded down, so that the angle runs on smoothly through tick 0.
        const int ticks = TicksIntoCycles(tick);
        // With 4 states, 9 ticks in give (9 - 1) / 4 = 2 whole cycles, so twice the table's last
        // angle is added.
        cycles = (ticks - TarvoHelpers::Modulo(ticks, StateCount())) / StateCount();
    }
    return _statesTable.back() * static_cast<float>(cycles) + InitialRotation + _statesTable[GetLoopTickAtTick(tick)];
}

void RotationComponent::ApplyState(float rotationState, bool forceReset) {
    RigidBody2D* body = PhysicsRigidbody();
    if (!body)
        return;
    // States are relative to the parent, so the body's object must have one.
    const float target = body->Object().Parent()->Rotation() + rotationState;
    if (forceReset)
        body->SetRotation(target);
    else
        body->MoveRotation(target);
}

void RotationComponent::UpdateSprite(int tick, float blend) {
    // A blend of 0 shows the tick before, and 1 the tick itself.
    Node().GraphicsObject->SetLocalRotation(LerpAngle(GetStateForTick(tick - 1), GetStateForTick(tick), blend));
}

} // namespace pw
