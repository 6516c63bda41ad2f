#pragma once

#include "Platform/Core/Event.h"
#include "Platform/Core/Lifetime.h"
#include "Platform/Physics/Physics2D.h"

#include <vector>

namespace pw {

/// A circle that hears solids and zones alike without being in the physics world, so it can never affect it.
class Sensor2D {
public:
    explicit Sensor2D(float radius) : _radius(radius) {}

    /// Moves the circle and raises the differences, exits first. A collider that was destroyed leaves silently.
    void MoveTo(Vec2 centre);

    Event<Collider2D&, const ContactPoint2D&> Entered;
    Event<Collider2D&> Exited;

private:
    float _radius;
    std::vector<Ref<Collider2D>> _inside;
    std::vector<Overlap2D> _overlaps;
};

} // namespace pw
