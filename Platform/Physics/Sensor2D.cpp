/*
 * Compares the colliders that overlap the circle now with those remembered from the last move, and
 * raises an event for each difference.
 */
#include "Platform/Physics/Sensor2D.h"

#include "Platform/Physics/Collider2D.h"

namespace pw {

void Sensor2D::MoveTo(Vec2 centre) {
    Physics2D::OverlapCircle(centre, _radius, _overlaps);

    for (size_t i = 0; i < _inside.size();) {
        Collider2D* collider = _inside[i];
        if (std::ranges::find(_overlaps, collider, &Overlap2D::Collider) != _overlaps.end()) {
            ++i;
            continue;
        }
        // `i` stays put, as the next entry slides into this place. A null entry matches no overlap
        // and is erased too, without an event.
        _inside.erase(_inside.begin() + i);
        if (collider)
            Exited.Raise(*collider);
    }

    for (const auto& [collider, contact] : _overlaps) {
        if (std::ranges::find(_inside, collider, &Ref<Collider2D>::Get) == _inside.end()) {
            _inside.push_back(collider);
            Entered.Raise(*collider, contact);
        }
    }
}

} // namespace pw
