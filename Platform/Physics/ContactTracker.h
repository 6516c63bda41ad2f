#pragma once

#include "Platform/Physics/Collision.h"
#include "Platform/Physics/PhysicsScene.h"

#include <vector>

namespace pw {

class RigidBody2D;

/// Works out what one listening body touches, and tells its listener.
///
/// Box2D's own contacts will not do: they lag a step behind, vanish when a body changes type, and come edge by edge.
/// What this remembers between steps follows from the poses alone, so a restored world hears what the first run heard.
class ContactTracker {
public:
    ContactTracker(RigidBody2D& body, IContactListener& listener);
    ~ContactTracker();
    ContactTracker(const ContactTracker&) = delete;
    ContactTracker& operator=(const ContactTracker&) = delete;

    void BeginStep();
    /// `isLasting` when the touch holds at the end of the step, rather than at some moment within it.
    void NoteTouch(Collider2D& collider, int edge, const ContactPoint2D& contact, bool isLasting);
    void NoteTeleport() { _wasTeleported = true; }
    void ReportStep();
    void Resync();
    /// The collider is leaving the world.
    void Forget(Collider2D& collider);

private:
    struct Touch {
        Collider2D* Collider;
        int Edge;
        ContactPoint2D Contact;
        bool IsLasting;
    };

    void Sense();
    void SenseAfresh();
    void ReportTouches();
    void ReportEnds();
    void ReportZones();

    RigidBody2D& _body;
    IContactListener& _listener;
    Vec2 _impactVelocity;
    bool _wasDynamic = false;
    bool _wasTeleported = false;

    // What the listener has been told that it is in contact with, and inside.
    std::vector<Collider2D*> _solids, _zones;

    /// What the body's circle met where it was last sensed without its own contacts, as when it is held in place.
    CircleNeighbours _neighbours;

    // Working space, kept so that a step allocates nothing.
    std::vector<Touch> _touches;
    std::vector<Collider2D*> _sensedZones, _leaving;
    std::vector<ContactPoint2D> _points;
};

} // namespace pw
