#pragma once

#include "Platform/Scene/Component.h"
#include "Scripts/Gameplay/Simulation/Nodes/ILevelNode.h"

namespace pw {

/// The root of a piece of the level. Its physics object moves tick by tick, also back and forth during a replay; its
/// graphics object, on which the looks hang, moves smoothly in the present.
class LevelNode : public Component {
public:
    /// The node that a collider belongs to, or none.
    static LevelNode* Owning(Collider2D& collider);

    /// Set these before the node is created. Its two objects move under those of the node that it is snapped to.
    Ref<LevelNode> SnappedToNode;
    Ref<SceneObject> GraphicsObject;
    /// May be none.
    Ref<SceneObject> PhysicsObject;

protected:
    void OnCreated() override;

private:
    void MoveScalingToChildren();
};

/// Lets a collider report to a node on another object.
class LevelNodeEventForwarder : public Component, public ILevelNode {
public:
    explicit LevelNodeEventForwarder(Component* handler) : _levelNodeHandler(handler) {}

    /// None when the handler is missing, gone or not a node: then nothing is forwarded.
    ILevelNode* LevelNodeHandlerComponent() const { return _levelNodeHandler ? _node : nullptr; }

    bool TryInteract(SkimmoNetworkBird& bird, bool isServer, bool isLocalPlayer, const Collision2D* collision,
                     Collider2D* other) override;
    bool TryInteract(const DrawnBirdTouch& touch) override;
    bool TryContinuousInteract(SkimmoNetworkBird& bird, bool isServer, bool isLocalPlayer,
                               const Collision2D* collision) override;
    bool IsPortal() const override;

private:
    void OnCreated() override;

    Ref<Component> _levelNodeHandler;
    ILevelNode* _node = nullptr;
};

/// Lets a trigger report to a zone on another object.
class LevelZoneEventForwarder : public Component, public ILevelZone {
public:
    explicit LevelZoneEventForwarder(Component* handler) : _levelZoneHandler(handler) {}

    void OnZoneEntered(SkimmoNetworkBird& bird) override { Forward(&ILevelZone::OnZoneEntered, bird); }
    void OnZoneStayed(SkimmoNetworkBird& bird) override { Forward(&ILevelZone::OnZoneStayed, bird); }
    void OnZoneExited(SkimmoNetworkBird& bird) override { Forward(&ILevelZone::OnZoneExited, bird); }

private:
    void OnCreated() override;
    void Forward(void (ILevelZone::*call)(SkimmoNetworkBird&), SkimmoNetworkBird& bird);

    Ref<Component> _levelZoneHandler;
    ILevelZone* _zone = nullptr;
};

} // namespace pw
