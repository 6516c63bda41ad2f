/*
 * Turns a list of moves into a table with one offset per tick, and adds those offsets to the
 * node's resting place. ApplyState does so for the physics body, and UpdateSprite for the picture,
 * blended between two ticks. The node's own object is left where it is, which keeps the offsets
 * from piling up.
 */
#include "Scripts/Gameplay/Simulation/Nodes/TranslationComponent.h"

#include "Platform/Physics/RigidBody2D.h"

namespace pw {

void TranslationComponent::BuildStatesTable(int tickRate) {
    Vec2 anchor = InitialPosition;
    for (const TranslationAction& action : Actions) {
        const int ticks = FloorToInt(action.Period * static_cast<float>(tickRate));
        // RelativePosition is a place measured from the root, not a step: from (1, 0) to (4, 0)
        // the delta is (3, 0).
        const Vec2 delta = action.Type == ActionType::Delay ? Vec2() : action.RelativePosition - anchor;
        for (int i = 0; i < ticks; ++i)
            _statesTable.push_back(anchor + delta * EaseAction(action.InterpolateMode, static_cast<float>(i) / ticks));
        // The next action opens on this end point. From 0 to 4 in 4 linear ticks the states are 0,
        // 1, 2 and 3, and the next action begins at 4.
        anchor += delta;
    }
    if (RepeatMode == ActionRepeatMode::PingPong)
        AppendReversed();
}

int TranslationComponent::GetLoopTickAtTick(int tick) const {
    // Holds the first state before tick 0 and the last one after the end; an empty table gives 0.
    if (RepeatMode == ActionRepeatMode::NoRepeat)
        return std::max(std::min(tick, StateCount() - 1), 0);
    return NetworkTickedStatefulNode::GetLoopTickAtTick(tick);
}

void TranslationComponent::ApplyState(Vec2 state, bool forceReset) {
    RigidBody2D* body = PhysicsRigidbody();
    if (!body)
        return;
    const Vec2 target = RootPosition() + state;
    if (forceReset)
        body->SetPosition(target);
    else
        body->MovePosition(target);
}

Vec2 TranslationComponent::RootPosition() {
    const SceneObject* parent = Object().Parent();
    // Without a parent, the local position is already the world's.
    return parent ? _rootsParent.Of(*parent).Point(Object().LocalPosition()) : Object().LocalPosition();
}

void TranslationComponent::UpdateSprite(int tick, float blend) {
    const Vec2 offset = Lerp(GetStateForTick(tick - 1), GetStateForTick(tick), blend);
    Node().GraphicsObject->SetPosition(Object().Position() + offset);
}

} // namespace pw
