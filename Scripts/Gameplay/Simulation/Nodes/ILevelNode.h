#pragma once

#include "Platform/Physics/Collision.h"

namespace pw {

class SkimmoNetworkBird;

/// What a node is told of a drawn bird, which lives in a higher layer.
struct DrawnBirdTouch {
    Vec2 Point;
    Vec2 Velocity;
};

/// A part of the level that acts on a bird that touches it. The bird finds it with `Collider2D::Sibling`.
/// Every call answers whether the node acted.
class ILevelNode {
public:
    /// A contact began (`collision` is given) or a zone was entered (`other` is).
    virtual bool TryInteract(SkimmoNetworkBird& bird, bool isServer, bool isLocalPlayer, const Collision2D* collision,
                             Collider2D* other) = 0;
    /// A drawn bird touched the node: for show only.
    virtual bool TryInteract(const DrawnBirdTouch&) { return false; }
    /// Every further step that a contact lasts.
    virtual bool TryContinuousInteract(SkimmoNetworkBird&, bool /*isServer*/, bool /*isLocalPlayer*/,
                                       const Collision2D*) {
        return false;
    }
    /// Touching a portal is not a bump: the bird flies on.
    virtual bool IsPortal() const { return false; }

protected:
    ~ILevelNode() = default;
};

class ILevelZone {
public:
    virtual void OnZoneEntered(SkimmoNetworkBird&) {}
    virtual void OnZoneStayed(SkimmoNetworkBird&) {}
    virtual void OnZoneExited(SkimmoNetworkBird&) {}

protected:
    ~ILevelZone() = default;
};

} // namespace pw
