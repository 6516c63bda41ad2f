/*
 * Works out what a listening body touches and tells its listener what has begun, lasted and ended.
 * `BeginStep` empties the touches, `NoteTouch` gathers them, and `ReportStep` adds what the body's
 * circle meets where it now stands before it calls the handlers. `_solids` and `_zones` carry the
 * known contacts from one step to the next, and the differences from them become the begin, enter,
 * end and exit calls.
 */
#include "Platform/Physics/ContactTracker.h"

#include "Platform/Physics/Collider2D.h"
#include "Platform/Physics/PhysicsScene.h"
#include "Platform/Physics/RigidBody2D.h"

namespace pw {
namespace {

bool Holds(const std::vector<Collider2D*>& colliders, const Collider2D* collider) {
    return std::ranges::find(colliders, collider) != colliders.end();
}

/// False if it was there already.
bool AddOnce(std::vector<Collider2D*>& colliders, Collider2D* collider) {
    if (Holds(colliders, collider))
        return false;
    colliders.push_back(collider);
    return true;
}

} // namespace

ContactTracker::ContactTracker(RigidBody2D& body, IContactListener& listener) : _body(body), _listener(listener) {
    // The scene holds the address of this member, so the tracker must stay where it is until its
    // destructor takes the entry out.
    PhysicsScene::Instance().Neighbourhoods.push_back(&_neighbours);
}

ContactTracker::~ContactTracker() {
    std::erase(PhysicsScene::Instance().Neighbourhoods, &_neighbours);
}

void ContactTracker::BeginStep() {
    _touches.clear();
    // Taken before the solver changes the velocity; handlers receive it as the speed of impact.
    _impactVelocity = _body.Velocity();
    _wasDynamic = _body.BodyType() == BodyType2D::Dynamic;
    // The step makes the contacts of wherever a teleport before it put the body: only a later one leaves them stale.
    _wasTeleported = false;
}

void ContactTracker::NoteTouch(Collider2D& collider, int edge, const ContactPoint2D& contact, bool isLasting) {
    // One entry for each collider and edge, the latest winning: a touch noted as not lasting
    // becomes lasting when `Sense` finds it again.
    for (Touch& touch : _touches) {
        if (touch.Collider == &collider && touch.Edge == edge) {
            touch = {&collider, edge, contact, isLasting};
            return;
        }
    }
    _touches.push_back({&collider, edge, contact, isLasting});
}

void ContactTracker::ReportStep() {
    Sense();
    if (_wasDynamic)
        ReportTouches();
    // `Sense` has cleared the flag, so it is set here only if a teleport came during the reports.
    // The touches of the old place are then replaced before ends and zones are worked out.
    if (_wasTeleported)
        SenseAfresh();
    ReportEnds();
    ReportZones();
}

void ContactTracker::Resync() {
    // With the list emptied first, `ReportEnds` sends no ends for the old solids and quietly takes
    // up those touched now.
    _solids.clear();
    SenseAfresh();
    ReportEnds();
    ReportZones();
}

void ContactTracker::Forget(Collider2D& collider) {
    // Both entries go before any handler runs, so forgetting the same collider again reports
    // nothing.
    const bool wasTouching = std::erase(_solids, &collider) > 0;
    const bool wasInside = std::erase(_zones, &collider) > 0;
    if (!_body.IsActiveAndEnabled() || !_body.Object().IsActiveInHierarchy())
        return;
    if (wasTouching)
        _listener.OnContactEnd(collider);
    if (wasInside)
        _listener.OnZoneExit(collider);
}

void ContactTracker::Sense() {
    const bool wasTeleported = std::exchange(_wasTeleported, false);
    _sensedZones.clear();
    const b2Fixture* circle = _body._body->GetFixtureList();
    // Without a shape no zone is sensed, so `ReportZones` sends exits for those the body was in.
    if (!circle)
        return;

    const auto note = [this](Collider2D& collider, int edge, const ContactPoint2D& contact) {
        if (collider.IsTrigger())
            AddOnce(_sensedZones, &collider);
        else
            NoteTouch(collider, edge, contact, true);
    };
    PhysicsScene& scene = PhysicsScene::Instance();
    const float radius = circle->GetShape()->m_radius;
    // After a teleport the body's own contacts are stale.
    if (_wasDynamic && !wasTeleported) {
        // Kept only while the body is held, so that the pairing need not tell it of what moves.
        _neighbours.IsValid = false;
        scene.QueryOwnCircle(*_body._body, _body.Position(), radius, note);
    } else
        scene.QueryStillCircle(_neighbours, _body.Position(), radius, note);
    std::ranges::sort(_sensedZones, {}, &Collider2D::_serial);
}

void ContactTracker::SenseAfresh() {
    _touches.clear();
    Sense();
}

void ContactTracker::ReportTouches() {
    std::ranges::sort(_touches, {}, [this](const Touch& touch) {
        // Normals point at the body, so the hardest hit has the lowest product: at velocity (0,
        // -5), a normal of (0, 1) gives -5 and sorts before (1, 0), which gives 0.
        return std::tuple(touch.Collider->_serial, Dot(_impactVelocity, touch.Contact.Normal), touch.Edge);
    });
    for (size_t i = 0; i < _touches.size();) {
        Collider2D& collider = *_touches[i].Collider;
        _points.clear();
        for (; i < _touches.size() && _touches[i].Collider == &collider; ++i)
            _points.push_back(_touches[i].Contact);
        if (!collider.IsActiveAndEnabled())
            continue;

        const Collision2D collision{collider, _points, _impactVelocity};
        // Listed before the call, so that a handler which disables the collider gets its end
        // through `Forget`.
        if (AddOnce(_solids, &collider))
            _listener.OnContactBegin(collision);
        else
            _listener.OnContactStay(collision);
    }
}

void ContactTracker::ReportEnds() {
    _leaving.swap(_solids);
    _solids.clear();
    for (const Touch& touch : _touches) {
        // A touch made and lost within the step was begun above but is not kept, so it ends below.
        if (touch.IsLasting && touch.Collider->IsActiveAndEnabled())
            AddOnce(_solids, touch.Collider);
    }
    for (Collider2D* collider : _leaving) {
        if (!Holds(_solids, collider))
            _listener.OnContactEnd(*collider);
    }
}

void ContactTracker::ReportZones() {
    // A copy, since handlers can change `_zones` through `Forget`; the erase below then finds
    // nothing and no second exit is sent.
    _leaving = _zones;
    for (Collider2D* zone : _leaving) {
        if (!Holds(_sensedZones, zone) && std::erase(_zones, zone) > 0)
            _listener.OnZoneExit(*zone);
    }
    for (Collider2D* zone : _sensedZones) {
        if (zone->IsActiveAndEnabled() && AddOnce(_zones, zone))
            _listener.OnZoneEnter(*zone);
        // Asked again because the enter handler may have disabled the zone.
        if (zone->IsActiveAndEnabled())
            _listener.OnZoneStay(*zone);
    }
}

} // namespace pw
