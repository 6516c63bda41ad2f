#pragma once

#include "Platform/Physics/Physics2D.h"

#include <box2d/box2d.h>

// Private to this folder: nothing above it sees Box2D.

namespace pw {

class RigidBody2D;
struct RayNearest;
struct RayWalk;

/// The shapes whose boxes reached `Box` at the last walk of the tree, listening bodies left out. They stand for a walk
/// of any box within it while no shape has been added to the tree, moved or taken out of it anywhere near.
struct CircleNeighbours {
    b2AABB Box{};
    std::vector<std::pair<b2Fixture*, int>> Shapes;
    /// What `ShapeDestructions` was at the walk.
    std::uint64_t Removals = 0;
    bool IsValid = false;
};

/// A ray's shapes: those whose boxes reached it as far as its nearest hit (the whole ray if none), listening bodies
/// left out, at the last walk of the tree that cast it. `Near.Box` is the box of that part of the ray.
///
/// A ray that drifts a little at each cast, as a beam on moving ground does, keeps instead the shapes whose boxes come
/// within `Sweep` of that part of the ray (`Near.Box` holds them all), which stand for any ray that starts and has its
/// nearest hit within `Sweep` of it: the set of such points is convex, so all of the new ray's part lies there too.
struct RayNeighbours {
    CircleNeighbours Near;
    b2Vec2 From{}, To{};
    /// Where the nearest hit lay, on the way from `From` to `To` (`To` if none).
    b2Vec2 Reached{};
    /// Of the way from `From` to `To`, of the nearest hit.
    float Fraction = 1;
    /// 0 where only the same ray to the bit may use what was met.
    float Sweep = 0;
    /// The ray last cast, and how far the point of its last hit moved when the ray last changed.
    b2Vec2 LastFrom{}, LastTo{};
    float Drift = 0;
};

/// Box2D keeps this among the fixture's own members.
struct FixtureProxies : b2Fixture {
    static constexpr b2FixtureProxy* b2Fixture::* Proxies = &FixtureProxies::m_proxies;
    static constexpr int32 b2Fixture::* ProxyCount = &FixtureProxies::m_proxyCount;
};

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
    void NoteShapesMoved();

    void Step(float deltaTime);
    void Resync();
    void AttachPending();
    /// These bring back the parked bodies that may touch the circle or the line, so that Box2D sees them.
    void UnparkNear(Vec2 centre, float radius);
    /// True if it brought any back.
    bool UnparkAlong(Vec2 from, Vec2 to);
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

    /// `QueryCircle` for a circle that is often still, such as a held bird's: while nothing near it changes, the
    /// shapes that the last walk met take the walk's place, in the walk's order. The walk is made for a box larger
    /// than the circle's, so that a circle carried a little way, as on moving ground, can keep what it met: the shapes
    /// that reach a box within the walk's are among those that the walk met, and a walk of the tree meets them in the
    /// same order whichever box it is made for, as it passes over only the parts whose boxes miss its own.
    /// Box2D changes a shape's box in the tree only where it puts the shape there, and hands each such shape to the
    /// next pairing, which gives it to the circles near it to keep: until then it is among the untold moves. A shape
    /// that has left the tree is passed over; only one that is destroyed could leave a kept shape dangling.
    template <class Visit>
    void QueryStillCircle(CircleNeighbours& known, Vec2 centre, float radius, Visit visit) {
        const b2AABB box = CircleBox(centre, radius);
        UnparkNear(FromBox2D(box.GetCenter()), box.GetExtents().Length());
        const auto touch = [&](b2Fixture& fixture, int child) {
            if (const auto contact = TouchCircle(fixture, child, centre, radius))
                visit(ColliderOf(fixture), child, *contact);
        };
        if (known.IsValid && known.Removals == ShapeDestructions && known.Box.Contains(box) && KeepUntoldMoves(known)) {
            // Only the shapes that touch the circle are visited, so only they need be put in the walk's order.
            const b2BroadPhase& tree = World.GetContactManager().m_broadPhase;
            _stillTouches.clear();
            for (const auto& [fixture, child] : known.Shapes) {
                // A shape whose body has left the tree since it was kept has no proxy until it comes back.
                if (child >= fixture->*FixtureProxies::ProxyCount ||
                    !b2TestOverlap(tree.GetFatAABB((fixture->*FixtureProxies::Proxies)[child].proxyId), box))
                    continue;
                if (const auto contact = TouchCircle(*fixture, child, centre, radius))
                    _stillTouches.push_back({fixture, child, *contact});
            }
            if (_stillTouches.size() > 1)
                KeepAsWalk(_stillTouches);
            for (const CircleTouch& found : _stillTouches)
                visit(ColliderOf(*found.Fixture), found.Child, found.Contact);
            return;
        }
        // A circle carried out of its box a little at a time, as on moving ground, is soon out of the next.
        const b2Vec2 moved = box.GetCenter() - known.Box.GetCenter();
        const bool isCarried = known.IsValid && std::abs(moved.x) < 1 && std::abs(moved.y) < 1;
        known.Shapes.clear();
        const b2AABB walked = Padded(box, isCarried ? CarriedCirclePadding : StillCirclePadding);
        const b2BroadPhase& tree = World.GetContactManager().m_broadPhase;
        QueryTree(walked, [&](b2Fixture& fixture, int child) {
            if (fixture.GetFilterData().groupIndex == ListenerGroup)
                return;
            known.Shapes.emplace_back(&fixture, child);
            if (b2TestOverlap(tree.GetFatAABB((fixture.*FixtureProxies::Proxies)[child].proxyId), box))
                touch(fixture, child);
        });
        known.Box = walked;
        known.Removals = ShapeDestructions;
        known.IsValid = true;
    }

    /// Counts the times that shapes left the tree.
    std::uint64_t ShapeRemovals = 0;
    /// Counts the times that shapes were destroyed, which makes every `CircleNeighbours` stale.
    std::uint64_t ShapeDestructions = 0;
    /// Counts the times that shapes were made or a body's shapes came into the tree.
    std::uint64_t ShapeAdditions = 0;
    /// Counts the times that a body was made or destroyed, or left the tree, or began to be unneeded: between two
    /// counts, no body but those of `MayBringBack` can be changed by being brought back.
    std::uint64_t BringBackChanges = 0;
    /// Counts the times that Box2D moved shapes without `HaveShapesMovedSinceStep` being set: each step, and the
    /// settling of carried bodies after it.
    std::uint64_t SilentMoves = 0;
    /// Those to tell when a shape's box in the tree changes near them: the circles', which the pairing gives the shape
    /// to keep, and those of the rays (`RayNeighbours`) that are valid, which it makes stale, as most of a level's rays
    /// are cast seldom or never again.
    std::vector<CircleNeighbours*> Neighbourhoods, Rays;
    /// Fixtures that share a negative group never collide.
    static constexpr int16 ListenerGroup = -1;

    /// `Physics2D::Raycast`. With `known`, the shapes that the ray met take the place of the walks of the tree while
    /// those could not differ: Box2D's walk along a ray tests its leaves in the order of a walk, and the nearest hit
    /// wins, the last of equals; a shape beyond the nearest hit cannot change it.
    std::optional<RaycastHit2D> CastRay(RayNeighbours* known, Vec2 origin, Vec2 direction,
                                        bool (*isIgnored)(Collider2D&));

private:
    struct CircleTouch {
        b2Fixture* Fixture;
        int Child;
        ContactPoint2D Contact;
    };

    /// A piece of a zone that is in the tree, and its box there.
    struct ZonePiece {
        b2Fixture* Fixture;
        int Child;
        b2AABB Box;
    };

    PhysicsScene();

    /// How far beyond a still circle's box its walk of the tree reaches, in units. A larger box makes each walk dearer,
    /// and stale more often, as more moves near it.
    static constexpr float StillCirclePadding = 0.25f;
    static constexpr float CarriedCirclePadding = 1;

    static b2AABB CircleBox(Vec2 centre, float radius) {
        const Vec2 reach = Vec2::All(radius);
        return {ToBox2D(centre - reach), ToBox2D(centre + reach)};
    }

    static b2AABB Padded(const b2AABB& box, float padding) {
        const b2Vec2 pad(padding, padding);
        return {box.lowerBound - pad, box.upperBound + pad};
    }

    static bool IsUnparkedAndNeeded(const RigidBody2D& body);

    template <class Visit>
    void QueryCircleInTree(const b2AABB& box, Vec2 centre, float radius, Visit& visit) {
        QueryTree(box, [&](b2Fixture& fixture, int child) {
            if (fixture.GetFilterData().groupIndex == ListenerGroup)
                return;
            if (const auto contact = TouchCircle(fixture, child, centre, radius))
                visit(ColliderOf(fixture), child, *contact);
        });
    }

    /// How far a drifting ray's shapes reach beyond it, in units. A ray that drifts by more than half of it between
    /// casts keeps only what its own walk met, as it would soon leave the sweep.
    static constexpr float RaySweep = 1;

    /// The end of `CastRay`: the walk along the ray, after the shapes that hold its origin.
    std::optional<RaycastHit2D> CastFreshRay(RayNeighbours* known, b2Vec2 from, b2Vec2 to, RayNearest& nearest);
    void Remember(RayNeighbours& known, b2Vec2 from, b2Vec2 to, const RayNearest& nearest, const RayWalk& walk);
    /// Keeps the shapes, but for those of listening bodies, whose boxes come within `reach` of the segment, in the
    /// order of a walk of the tree.
    void KeepNearSegment(std::vector<std::pair<b2Fixture*, int>>& shapes, b2Vec2 from, b2Vec2 to, float reach) const;
    /// Gives `known` the shapes, but for those of listening bodies, that have been put into the tree where their
    /// boxes reach its own since the last pairing, which would have given them: Box2D keeps them for the next one.
    /// False if it is stale instead, as it has grown too large.
    bool KeepUntoldMoves(CircleNeighbours& known) const;
    /// Keeps the shapes that a walk of the tree for `box` meets, in its order.
    void KeepAsWalk(std::vector<std::pair<b2Fixture*, int>>& shapes, const b2AABB& box);
    /// Puts the touches in the order in which a walk of the tree meets their shapes.
    void KeepAsWalk(std::vector<CircleTouch>& touches);
    /// Fills `_circleTouches`, or gives false where the tree must decide.
    bool TouchFromContacts(const b2Body& body, const b2AABB& box, Vec2 centre, float radius);
    /// The pieces of the zones, as they stand since the last step: every flying bird looks at all of them, and they
    /// are scattered over Box2D's memory.
    const std::vector<ZonePiece>& ZonePieces();
    static std::optional<ContactPoint2D> TouchCircle(b2Fixture& fixture, int child, Vec2 centre, float radius);
    void PreSolve(b2Contact* contact, const b2Manifold*) override;

    // Working space, kept so that a step allocates nothing.
    std::vector<CircleTouch> _circleTouches;
    std::vector<std::pair<b2Fixture*, int>> _rayShapes, _rayMet, _rayHolders;
    std::vector<CircleTouch> _stillTouches, _touchesInOrder;

    /// The bodies that bringing back may change (and some that it no longer does), in the order of `Bodies`: they are
    /// few, and bringing back looks for them for every body, bird and beam, every step.
    const std::vector<RigidBody2D*>& MayBringBack() {
        if (_mayBringBackChanges != BringBackChanges)
            TakeMayBringBack();
        return _mayBringBack;
    }
    void TakeMayBringBack();
    std::vector<RigidBody2D*> _mayBringBack;
    std::uint64_t _mayBringBackChanges = ~std::uint64_t{0};

    std::vector<ZonePiece> _zonePieces;
    /// Of `_zonePieces`, the indices of those on bodies that move, whose boxes may change at every step: most zones
    /// stand on the level's static bodies.
    std::vector<std::size_t> _movingZonePieces;
    /// What `SilentMoves`, `ShapeRemovals` and `ShapeAdditions` were when `_zonePieces` was taken.
    std::uint64_t _zonePiecesMoves = 0, _zonePiecesRemovals = 0, _zonePiecesAdditions = 0;
    bool _haveZonePieces = false;
};

} // namespace pw
