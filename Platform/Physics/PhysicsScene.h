#pragma once

#include "Platform/Physics/Physics2D.h"

#include <box2d/box2d.h>

// Private to this folder: nothing above it sees Box2D.

namespace pw {

class RigidBody2D;

inline b2Vec2 ToBox2D(Vec2 vector) {
    return {vector.X, vector.Y};
}

inline Vec2 FromBox2D(b2Vec2 vector) {
    return {vector.x, vector.y};
}

inline Collider2D& ColliderOf(b2Fixture& fixture) {
    return *reinterpret_cast<Collider2D*>(fixture.GetUserData().pointer);
}

/// The Box2D world, and the components that are in it.
class PhysicsScene : private b2ContactListener {
public:
    static PhysicsScene& Instance();

    b2World World;
    /// In the order of their making.
    std::vector<RigidBody2D*> Bodies;
    /// Colliders whose shapes are still to be built.
    std::vector<Collider2D*> Pending;
    bool IsResyncing = false;
    /// The zones, whose shapes Box2D makes no contacts for.
    std::vector<Collider2D*> Zones;
    /// Set when a shape may have come near a body since the last step without Box2D having made their contact: a body
    /// was placed, enabled or changed type, or a shape was added. A step's own settling of carried bodies on their
    /// targets moves them by rounding errors, which no touch can hang on, and does not count.
    bool HaveShapesMovedSinceStep = false;

    void Step(float deltaTime);
    void Resync();
    void AttachPending();
    /// These bring back the parked bodies that may touch the circle or the line, so that Box2D sees them.
    void UnparkNear(Vec2 centre, float radius);
    void UnparkAlong(Vec2 from, Vec2 to);
    std::vector<Collider2D*> Overlapping(Collider2D& collider);

    /// Calls `visit(fixture, child)` for each shape, or edge of a chain, that may reach into `box`.
    template <class Visit>
    void Query(const b2AABB& box, Visit visit) {
        UnparkNear(FromBox2D(box.GetCenter()), box.GetExtents().Length());
        QueryTree(box, visit);
    }

    /// `Query` without bringing back parked bodies.
    template <class Visit>
    void QueryTree(const b2AABB& box, Visit visit) {
        struct Callback {
            const b2BroadPhase& Tree;
            Visit& Call;
            bool QueryCallback(int32 proxyId) {
                const auto& proxy = *static_cast<b2FixtureProxy*>(Tree.GetUserData(proxyId));
                Call(*proxy.fixture, proxy.childIndex);
                return true;
            }
        } callback{World.GetContactManager().m_broadPhase, visit};
        callback.Tree.Query(&callback, box);
    }

    /// Calls `visit(collider, child, contact)` for each shape or edge that the circle touches, but for listening
    /// bodies.
    template <class Visit>
    void QueryCircle(Vec2 centre, float radius, Visit visit) {
        const b2AABB box = CircleBox(centre, radius);
        UnparkNear(FromBox2D(box.GetCenter()), box.GetExtents().Length());
        QueryCircleInTree(box, centre, radius, visit);
    }

    /// The same for the circle of a dynamic listening body, in some order, and cheaper: the solids come from the
    /// contacts that Box2D keeps for the body and the zones from their list, instead of from a walk of the tree. It
    /// takes the tree where that walk could differ: where a contact could be missing, or where one edge index of a
    /// collider is touched on two of its pieces, of which the walk's order keeps the last.
    template <class Visit>
    void QueryOwnCircle(const b2Body& body, Vec2 centre, float radius, Visit visit) {
        const b2AABB box = CircleBox(centre, radius);
        UnparkNear(FromBox2D(box.GetCenter()), box.GetExtents().Length());
        if (body.GetType() != b2_dynamicBody || HaveShapesMovedSinceStep ||
            !TouchFromContacts(body, box, centre, radius))
            return QueryCircleInTree(box, centre, radius, visit);
        for (const CircleTouch& touch : _circleTouches)
            visit(ColliderOf(*touch.Fixture), touch.Child, touch.Contact);
    }

    /// Fixtures that share a negative group never collide.
    static constexpr int16 ListenerGroup = -1;

private:
    struct CircleTouch {
        b2Fixture* Fixture;
        int Child;
        ContactPoint2D Contact;
    };

    PhysicsScene();

    static b2AABB CircleBox(Vec2 centre, float radius) {
        const Vec2 reach = Vec2::All(radius);
        return {ToBox2D(centre - reach), ToBox2D(centre + reach)};
    }

    template <class Visit>
    void QueryCircleInTree(const b2AABB& box, Vec2 centre, float radius, Visit& visit) {
        QueryTree(box, [&](b2Fixture& fixture, int child) {
            if (fixture.GetFilterData().groupIndex == ListenerGroup)
                return;
            if (const auto contact = TouchCircle(fixture, child, centre, radius))
                visit(ColliderOf(fixture), child, *contact);
        });
    }

    /// Fills `_circleTouches`, or gives false where the tree must decide.
    bool TouchFromContacts(const b2Body& body, const b2AABB& box, Vec2 centre, float radius);
    static std::optional<ContactPoint2D> TouchCircle(b2Fixture& fixture, int child, Vec2 centre, float radius);
    void PreSolve(b2Contact* contact, const b2Manifold*) override;

    // Working space, kept so that a step allocates nothing.
    std::vector<CircleTouch> _circleTouches;
};

} // namespace pw
