#pragma once

#include "Platform/Core/Math.h"

#include <span>

namespace pw {

class Collider2D;

/// Two surfaces combine as the geometric mean of their frictions and the greater bounciness.
struct PhysicsMaterial2D {
    float Friction = 0.4f;
    float Bounciness = 0;

    bool operator==(const PhysicsMaterial2D&) const = default;
};

struct ContactPoint2D {
    Vec2 Point;
    /// Points from the touched collider at the listening body.
    Vec2 Normal;
};

/// A listening body's contact with one collider, however many of its edges it touches. Valid during the call only.
struct Collision2D {
    Collider2D& Collider;
    /// Never empty; the point that was hit hardest comes first.
    std::span<const ContactPoint2D> Contacts;
    /// The listening body's velocity when the step began.
    Vec2 ImpactVelocity;
};

/// Hears what a body touches. The calls come after the solver has finished, solids before zones and each in the order
/// that the colliders were made, so a handler may move the body or change its type.
class IContactListener {
public:
    /// Only a dynamic body hears begins and stays.
    virtual void OnContactBegin(const Collision2D&) {}
    /// Every step of a contact but its first.
    virtual void OnContactStay(const Collision2D&) {}
    virtual void OnContactEnd(Collider2D&) {}

    virtual void OnZoneEnter(Collider2D&) {}
    /// Every step that ends inside the zone, the entering one included.
    virtual void OnZoneStay(Collider2D&) {}
    /// Also sent when the zone is disabled or destroyed.
    virtual void OnZoneExit(Collider2D&) {}

protected:
    ~IContactListener() = default;
};

} // namespace pw
