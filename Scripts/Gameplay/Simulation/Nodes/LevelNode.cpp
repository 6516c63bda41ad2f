/*
 * Ties colliders to level nodes. On creation a node marks its physics object with a link to
 * itself, hangs its two objects under those of the node it is snapped to, and hands its scale down
 * to its children; `Owning` later follows that link. The forwarders look up their handler's
 * interface once, on creation, and pass calls on while the handler lives.
 */
#include "Scripts/Gameplay/Simulation/Nodes/LevelNode.h"

#include "Platform/Physics/Collider2D.h"

namespace pw {
namespace {

/// Leads from a physics object back to its node, which stops being its parent when it is snapped to another.
struct NodeLink : Component {
    explicit NodeLink(LevelNode* node) : Node(node) {}
    Ref<LevelNode> Node;
};

// Position and rotation are read before the move and written back after it, so the object stays
// where it stood. With either object missing nothing happens.
void ReparentInPlace(SceneObject* object, SceneObject* parent) {
    if (!object || !parent)
        return;
    const Vec2 position = object->Position();
    const float rotation = object->Rotation();
    object->SetParent(parent);
    object->SetPosition(position);
    object->SetRotation(rotation);
}

} // namespace

LevelNode* LevelNode::Owning(Collider2D& collider) {
    const auto* link = collider.Object().GetComponentInParent<NodeLink>();
    return link ? link->Node.Get() : nullptr;
}

void LevelNode::OnCreated() {
    if (PhysicsObject)
        PhysicsObject->AddComponent<NodeLink>(this);
    if (SnappedToNode) {
        ReparentInPlace(GraphicsObject, SnappedToNode->GraphicsObject);
        ReparentInPlace(PhysicsObject, SnappedToNode->PhysicsObject);
    }
    // Comes after the snapping: an object moved under another node is no longer a child here and
    // does not get this scale.
    MoveScalingToChildren();
}

// A root scaled (2, 1) becomes (1, 1) and its children are set to (2, 1), which replaces their own
// scale. A difference of 0.01 or less is dropped.
void LevelNode::MoveScalingToChildren() {
    const Vec2 scale = Object().LocalScale();
    Object().SetLocalScale({1, 1});
    if (Distance(scale, {1, 1}) <= 0.01f)
        return;
    for (SceneObject* child : Object().Children())
        child->SetLocalScale(scale);
}

void LevelNodeEventForwarder::OnCreated() {
    _node = dynamic_cast<ILevelNode*>(_levelNodeHandler.Get());
    if (!_node)
        Log::Error("LevelNodeHandler must implement ILevelNode");
}

bool LevelNodeEventForwarder::TryInteract(SkimmoNetworkBird& bird, bool isServer, bool isLocalPlayer,
                                          const Collision2D* collision, Collider2D*) {
    ILevelNode* node = LevelNodeHandlerComponent();
    return node && node->TryInteract(bird, isServer, isLocalPlayer, collision, nullptr);
}

bool LevelNodeEventForwarder::TryInteract(const DrawnBirdTouch& touch) {
    ILevelNode* node = LevelNodeHandlerComponent();
    return node && node->TryInteract(touch);
}

bool LevelNodeEventForwarder::TryContinuousInteract(SkimmoNetworkBird& bird, bool isServer, bool isLocalPlayer,
                                                    const Collision2D* collision) {
    ILevelNode* node = LevelNodeHandlerComponent();
    return node && node->TryContinuousInteract(bird, isServer, isLocalPlayer, collision);
}

bool LevelNodeEventForwarder::IsPortal() const {
    const ILevelNode* node = LevelNodeHandlerComponent();
    return node && node->IsPortal();
}

void LevelZoneEventForwarder::OnCreated() {
    _zone = dynamic_cast<ILevelZone*>(_levelZoneHandler.Get());
    if (!_zone)
        Log::Error("LevelZoneHandler must implement ILevelZone");
}

void LevelZoneEventForwarder::Forward(void (ILevelZone::*call)(SkimmoNetworkBird&), SkimmoNetworkBird& bird) {
    // `_zone` is a plain pointer that stays set when the handler is destroyed, so the `Ref` is
    // checked as well.
    if (_zone && _levelZoneHandler)
        (_zone->*call)(bird);
}

} // namespace pw
