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
        const Vec2 reach = Vec2::All(radius);
        Query({ToBox2D(centre - reach), ToBox2D(centre + reach)}, [&](b2Fixture& fixture, int child) {
            if (fixture.GetFilterData().groupIndex == ListenerGroup)
                return;
            if (const auto contact = TouchCircle(fixture, child, centre, radius))
                visit(ColliderOf(fixture), child, *contact);
        });
    }

    /// Fixtures that share a negative group never collide.
    static constexpr int16 ListenerGroup = -1;

private:
    PhysicsScene();

    static std::optional<ContactPoint2D> TouchCircle(b2Fixture& fixture, int child, Vec2 centre, float radius);
    void PreSolve(b2Contact* contact, const b2Manifold*) override;
};

} // namespace pw
