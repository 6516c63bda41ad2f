#include "Platform/Physics/PhysicsScene.h"

#include "Platform/Physics/Collider2D.h"
#include "Platform/Physics/ContactTracker.h"
#include "Platform/Physics/RayLine.h"
#include "Platform/Physics/RigidBody2D.h"

#include <QScopedValueRollback>
#include <cstring>

namespace pw {
namespace {

constexpr int VelocityIterations = 8;
constexpr int PositionIterations = 3;

constexpr float RayReach = 2048;

} // namespace

/// The nearest solid hit that a cast has reported.
struct RayNearest {
    bool (*IsIgnored)(Collider2D&) = nullptr;
    std::optional<RaycastHit2D> Hit;
    /// Of the ray, of `Hit`.
    float Fraction = 1;

    bool Stops(b2Fixture& fixture) const {
        return !fixture.IsSensor() && !(IsIgnored && IsIgnored(ColliderOf(fixture)));
    }

    /// What Box2D's world does for each leaf that its walk along the ray reaches: the value clips the rest of the ray,
    /// and 0 ends the walk.
    float Test(b2Fixture& fixture, int child, const b2RayCastInput& input) {
        b2RayCastOutput output;
        if (!fixture.RayCast(&output, input, child))
            return input.maxFraction;
        const float fraction = output.fraction;
        const b2Vec2 point = (1.0f - fraction) * input.p1 + fraction * input.p2;
        if (!Stops(fixture))
            return -1;
        Hit = {&ColliderOf(fixture), FromBox2D(point), FromBox2D(output.normal), fraction * RayReach};
        Fraction = fraction;
        return fraction;
    }
};

/// Box2D's walk along a ray, which also keeps the shapes that it reaches, but for those of listening bodies. Given
/// the ray's origin, it also finds the last shape in its order that holds the origin: every shape whose box holds the
/// origin is reached, as the walk's box always does, and in the order of a walk of the tree for the origin's box.
struct RayWalk {
    const b2BroadPhase& Tree;
    RayNearest& Found;
    std::vector<std::pair<b2Fixture*, int>>* Met;
    const b2AABB* Origin = nullptr;
    b2Fixture* Holder = nullptr;
    bool HasEnded = false;

    float RayCastCallback(const b2RayCastInput& input, int32 proxyId) {
        const auto& proxy = *static_cast<const b2FixtureProxy*>(Tree.GetUserData(proxyId));
        if (Met && proxy.fixture->GetFilterData().groupIndex != PhysicsScene::ListenerGroup)
            Met->emplace_back(proxy.fixture, proxy.childIndex);
        if (Origin && b2TestOverlap(Tree.GetFatAABB(proxyId), *Origin) && Found.Stops(*proxy.fixture) &&
            proxy.fixture->TestPoint(Origin->lowerBound))
            Holder = proxy.fixture;
        const float value = Found.Test(*proxy.fixture, proxy.childIndex, input);
        HasEnded = HasEnded || value == 0;
        return value;
    }
};

namespace {

/// The box of the ray as far as `fraction` of it, as Box2D's walk works it out.
b2AABB SegmentBox(b2Vec2 from, b2Vec2 to, float fraction) {
    const b2Vec2 reached = from + fraction * (to - from);
    return {b2Min(from, reached), b2Max(from, reached)};
}

bool AreSameBits(b2Vec2 a, b2Vec2 b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

/// Whether a drifting ray's shapes stand for a ray through `point`.
bool IsInSweep(const RayNeighbours& known, b2Vec2 point) {
    const b2Vec2 along = known.Reached - known.From;
    const float lengthSquared = b2Dot(along, along);
    const float share = lengthSquared > 0 ? b2Clamp(b2Dot(point - known.From, along) / lengthSquared, 0.0f, 1.0f) : 0;
    return b2Distance(point, known.From + share * along) <= known.Sweep;
}

void NoteDrift(RayNeighbours& known, b2Vec2 from, b2Vec2 to) {
    if (AreSameBits(known.LastFrom, from) && AreSameBits(known.LastTo, to))
        return;
    const auto atLastHit = [&](b2Vec2 start, b2Vec2 end) { return start + known.Fraction * (end - start); };
    known.Drift = std::max(b2Distance(from, known.LastFrom),
                           b2Distance(atLastHit(from, to), atLastHit(known.LastFrom, known.LastTo)));
    known.LastFrom = from;
    known.LastTo = to;
}

} // namespace

PhysicsScene& PhysicsScene::Instance() {
    // Never destroyed: components may outlive the program's other statics.
    static PhysicsScene& scene = *std::unique_ptr<PhysicsScene>(new PhysicsScene).release();
    return scene;
}

PhysicsScene::PhysicsScene() : World({0, -9.81f}) {
    // Both carry state from one step to the next that no record holds.
    World.SetWarmStarting(false);
    World.SetAllowSleeping(false);
    World.SetContactListener(this);
}

void PhysicsScene::AttachPending() {
    for (Collider2D* collider : Pending)
        collider->Attach();
    Pending.clear();
}

void PhysicsScene::NoteShapesMoved() {
    HaveShapesMovedSinceStep = true;
}

void PhysicsScene::Step(float deltaTime) {
    AttachPending();
    for (const RigidBody2D* body : Bodies) {
        if (body->_type == BodyType2D::Dynamic)
            UnparkNear(body->Position(), body->_reach + b2_maxTranslation);
    }
    for (RigidBody2D* body : Bodies) {
        if (body->IsActiveAndEnabled())
            body->BeginStep(deltaTime);
    }
    World.Step(deltaTime, VelocityIterations, PositionIterations);
    // Box2D has made the contacts of every shape that it moved.
    HaveShapesMovedSinceStep = false;
    ++SilentMoves;
    for (RigidBody2D* body : Bodies) {
        if (body->IsActiveAndEnabled())
            body->EndStep();
    }
    ++SilentMoves;

    // By index, because a listener may make a body.
    for (size_t i = 0; i < Bodies.size(); ++i) {
        if (Bodies[i]->_tracker && Bodies[i]->IsActiveAndEnabled())
            Bodies[i]->_tracker->ReportStep();
    }
}

void PhysicsScene::Resync() {
    AttachPending();
    const QScopedValueRollback resyncing(IsResyncing, true);
    for (size_t i = 0; i < Bodies.size(); ++i) {
        RigidBody2D& body = *Bodies[i];
        body._force = {};
        body._targetPosition.reset();
        body._targetRotation.reset();
        if (body._tracker && body.IsActiveAndEnabled())
            body._tracker->Resync();
    }
}

void PhysicsScene::PreSolve(b2Contact* contact, const b2Manifold*) {
    Collider2D& a = ColliderOf(*contact->GetFixtureA());
    Collider2D& b = ColliderOf(*contact->GetFixtureB());
    const bool aListens = a._rigidBody && a._rigidBody->_tracker;
    if (!aListens && !(b._rigidBody && b._rigidBody->_tracker))
        return;

    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    const Vec2 point = FromBox2D(manifold.points[0]), towardsB = FromBox2D(manifold.normal);
    if (aListens)
        a._rigidBody->_tracker->NoteTouch(b, contact->GetChildIndexB(), {point, -towardsB}, false);
    else
        b._rigidBody->_tracker->NoteTouch(a, contact->GetChildIndexA(), {point, towardsB}, false);
}

bool PhysicsScene::TouchFromContacts(const b2Body& body, const b2AABB& box, Vec2 centre, float radius) {
    _circleTouches.clear();
    // A touch needs the boxes of both shapes to overlap, and Box2D's tree pads each box by this much.
    b2AABB near = box;
    near.lowerBound -= b2Vec2(b2_aabbExtension, b2_aabbExtension);
    near.upperBound += b2Vec2(b2_aabbExtension, b2_aabbExtension);

    for (const b2ContactEdge* edge = body.GetContactList(); edge; edge = edge->next) {
        b2Contact& contact = *edge->contact;
        const bool isA = contact.GetFixtureA()->GetBody() == &body;
        b2Fixture& other = *(isA ? contact.GetFixtureB() : contact.GetFixtureA());
        const int child = isA ? contact.GetChildIndexB() : contact.GetChildIndexA();
        if (other.GetFilterData().groupIndex == ListenerGroup)
            continue;
        const auto touch = TouchCircle(other, child, centre, radius);
        if (!touch)
            continue;
        const Collider2D& collider = ColliderOf(other);
        const auto sameEdge = [&](const CircleTouch& known) {
            return known.Child == child && &ColliderOf(*known.Fixture) == &collider;
        };
        if (std::ranges::any_of(_circleTouches, sameEdge))
            return false;
        _circleTouches.push_back({&other, child, *touch});
    }

    for (const ZonePiece& piece : ZonePieces()) {
        if (!b2TestOverlap(piece.Box, near))
            continue;
        if (const auto touch = TouchCircle(*piece.Fixture, piece.Child, centre, radius))
            _circleTouches.push_back({piece.Fixture, piece.Child, *touch});
    }
    return true;
}

// Read only while `HaveShapesMovedSinceStep` is false, so that the pieces and their boxes change only when Box2D moves
// them itself, or when a shape leaves the tree or comes into it. Box2D moves only the shapes of bodies that are not
// static, whose boxes are read again; the rest stand where they were made.
const std::vector<PhysicsScene::ZonePiece>& PhysicsScene::ZonePieces() {
    if (_haveZonePieces && _zonePiecesRemovals == ShapeRemovals && _zonePiecesAdditions == ShapeAdditions) {
        if (_zonePiecesMoves != SilentMoves) {
            for (const std::size_t index : _movingZonePieces) {
                ZonePiece& piece = _zonePieces[index];
                piece.Box = piece.Fixture->GetAABB(piece.Child);
            }
            _zonePiecesMoves = SilentMoves;
        }
        return _zonePieces;
    }
    _zonePieces.clear();
    _movingZonePieces.clear();
    for (Collider2D* zone : Zones) {
        for (b2Fixture* fixture : zone->_fixtures) {
            const b2Body& body = *fixture->GetBody();
            if (!body.IsEnabled() || fixture->GetFilterData().groupIndex == ListenerGroup)
                continue;
            for (int child = 0; child < fixture->GetShape()->GetChildCount(); ++child) {
                if (body.GetType() != b2_staticBody)
                    _movingZonePieces.push_back(_zonePieces.size());
                _zonePieces.push_back({fixture, child, fixture->GetAABB(child)});
            }
        }
    }
    _haveZonePieces = true;
    _zonePiecesMoves = SilentMoves;
    _zonePiecesRemovals = ShapeRemovals;
    _zonePiecesAdditions = ShapeAdditions;
    return _zonePieces;
}

std::optional<ContactPoint2D> PhysicsScene::TouchCircle(b2Fixture& fixture, int child, Vec2 centre, float radius) {
    b2CircleShape circle;
    circle.m_radius = radius;
    b2Transform circlePose;
    circlePose.SetIdentity();
    circlePose.p = ToBox2D(centre);

    const b2Shape* shape = fixture.GetShape();
    const b2Transform& pose = fixture.GetBody()->GetTransform();
    b2Manifold manifold;
    switch (shape->GetType()) {
    case b2Shape::e_circle:
        b2CollideCircles(&manifold, static_cast<const b2CircleShape*>(shape), pose, &circle, circlePose);
        break;
    case b2Shape::e_polygon:
        b2CollidePolygonAndCircle(&manifold, static_cast<const b2PolygonShape*>(shape), pose, &circle, circlePose);
        break;
    case b2Shape::e_edge:
        b2CollideEdgeAndCircle(&manifold, static_cast<const b2EdgeShape*>(shape), pose, &circle, circlePose);
        break;
    default:
        b2EdgeShape edge;
        static_cast<const b2ChainShape*>(shape)->GetChildEdge(&edge, child);
        b2CollideEdgeAndCircle(&manifold, &edge, pose, &circle, circlePose);
    }
    if (manifold.pointCount == 0)
        return std::nullopt;

    b2WorldManifold world;
    world.Initialize(&manifold, pose, shape->m_radius, circlePose, radius);
    // Box2D's point lies halfway through the overlap.
    const Vec2 normal = FromBox2D(world.normal);
    return ContactPoint2D{FromBox2D(world.points[0]) - normal * (world.separations[0] / 2), normal};
}

std::vector<Collider2D*> PhysicsScene::Overlapping(Collider2D& collider) {
    AttachPending();
    if (collider._rigidBody)
        collider._rigidBody->Unpark();
    std::vector<Collider2D*> found;
    for (b2Fixture* own : collider._fixtures) {
        for (int ownChild = 0; ownChild < own->GetShape()->GetChildCount(); ++ownChild) {
            Query(own->GetAABB(ownChild), [&](b2Fixture& fixture, int child) {
                Collider2D* other = &ColliderOf(fixture);
                if (other != &collider && std::ranges::find(found, other) == found.end() &&
                    b2TestOverlap(own->GetShape(), ownChild, fixture.GetShape(), child, own->GetBody()->GetTransform(),
                                  fixture.GetBody()->GetTransform()))
                    found.push_back(other);
            });
        }
    }
    return found;
}

std::optional<RaycastHit2D> PhysicsScene::CastRay(RayNeighbours* known, Vec2 origin, Vec2 direction,
                                                  bool (*isIgnored)(Collider2D&)) {
    AttachPending();
    RayNearest nearest;
    nearest.IsIgnored = isIgnored;
    const b2AABB at{ToBox2D(origin), ToBox2D(origin)};
    const Vec2 end = origin + direction * RayReach;
    const b2Vec2 from = ToBox2D(origin), to = ToBox2D(end);
    const b2BroadPhase& tree = World.GetContactManager().m_broadPhase;
    const auto proxyOf = [](b2Fixture* fixture, int child) {
        return (fixture->*FixtureProxies::Proxies)[child].proxyId;
    };

    // A shape that holds the origin is hit there, the last that a walk meets.
    UnparkNear(FromBox2D(at.GetCenter()), at.GetExtents().Length());
    const auto holdsOrigin = [&](b2Fixture& fixture, int) {
        if (nearest.Stops(fixture) && fixture.TestPoint(from))
            nearest.Hit = {&ColliderOf(fixture), origin, -direction, 0};
    };
    // The shapes of listening bodies are never kept, as they move every step: they are taken as they stand.
    if (known)
        NoteDrift(*known, from, to);
    const bool isSameRay = known && AreSameBits(known->From, from) && AreSameBits(known->To, to);
    const bool mayReplay = known && known->Near.IsValid && known->Near.Removals == ShapeDestructions &&
                           (isSameRay || (known->Sweep > 0 && IsInSweep(*known, from))) && KeepUntoldMoves(known->Near);
    if (mayReplay) {
        // What the ray hits is decided by the shapes that hold its origin or that it hits at all: the rest return
        // what they are given. Only those need be put in the order of a walk.
        const RayLine line(from, to);
        const b2AABB whole = SegmentBox(from, to, 1);
        const b2RayCastInput input{from, to, 1.0f};
        _rayShapes.clear();
        _rayHolders.clear();
        const auto consider = [&](b2Fixture* fixture, int32 child) {
            const b2AABB& box = tree.GetFatAABB(proxyOf(fixture, child));
            if (!b2TestOverlap(box, known->Near.Box) || !nearest.Stops(*fixture))
                return;
            if (b2TestOverlap(box, at) && fixture->TestPoint(from))
                _rayHolders.emplace_back(fixture, child);
            b2RayCastOutput output;
            if (b2TestOverlap(box, whole) && !line.IsOff(box) && fixture->RayCast(&output, input, child))
                _rayShapes.emplace_back(fixture, child);
        };
        for (const auto& [fixture, child] : known->Near.Shapes) {
            // A shape whose body has left the tree since it was kept has no proxy until it comes back.
            if (child < fixture->*FixtureProxies::ProxyCount)
                consider(fixture, child);
        }
        for (const RigidBody2D* body : Bodies) {
            if (!body->_tracker)
                continue;
            for (b2Fixture* fixture = body->_body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
                if (fixture->GetFilterData().groupIndex != ListenerGroup)
                    continue;
                for (int32 child = 0; child < fixture->*FixtureProxies::ProxyCount; ++child)
                    consider(fixture, child);
            }
        }
        if (!_rayHolders.empty()) {
            // The last that a walk meets.
            if (_rayHolders.size() > 1)
                KeepAsWalk(_rayHolders, known->Near.Box);
            nearest.Hit = {&ColliderOf(*_rayHolders.back().first), origin, -direction, 0};
        } else if (_rayShapes.size() > 1)
            KeepAsWalk(_rayShapes, known->Near.Box);
    } else if (direction == Vec2()) {
        QueryTree(at, holdsOrigin);
    } else {
        // The walk along the ray finds what holds the origin as well, and stands if bringing back the parked bodies
        // near the ray adds nothing to the tree.
        _rayMet.clear();
        RayWalk walk{tree, nearest, known ? &_rayMet : nullptr, &at};
        tree.RayCast(&walk, b2RayCastInput{from, to, 1.0f});
        if (walk.HasEnded) {
            // A hit at the origin ended the walk before it had reached every shape that may hold it.
            nearest.Hit.reset();
            QueryTree(at, holdsOrigin);
        } else if (walk.Holder) {
            nearest.Hit = {&ColliderOf(*walk.Holder), origin, -direction, 0};
        } else if (!UnparkAlong(origin, end)) {
            if (known)
                Remember(*known, from, to, nearest, walk);
            return nearest.Hit;
        } else {
            nearest.Hit.reset();
            return CastFreshRay(known, from, to, nearest);
        }
    }
    if (nearest.Hit || direction == Vec2()) {
        if (known && !mayReplay)
            known->Near.IsValid = false;
        return nearest.Hit;
    }

    const bool hasBroughtBack = UnparkAlong(origin, end);
    if (mayReplay && !hasBroughtBack) {
        // Box2D's walk, over the leaves that it could reach as far as the last nearest hit.
        const RayLine line(from, to);
        b2RayCastInput input{from, to, 1.0f};
        b2AABB segment = SegmentBox(from, to, input.maxFraction);
        for (const auto& [fixture, child] : _rayShapes) {
            const b2AABB& box = tree.GetFatAABB(proxyOf(fixture, child));
            if (!b2TestOverlap(box, segment) || line.IsOff(box))
                continue;
            const float value = nearest.Test(*fixture, child, input);
            if (value == 0.0f)
                break;
            if (value > 0.0f) {
                input.maxFraction = value;
                segment = SegmentBox(from, to, value);
            }
        }
        // Beyond the last nearest hit, or outside the sweep, lie shapes that were not kept.
        if (isSameRay && (nearest.Hit ? nearest.Fraction <= known->Fraction : known->Fraction >= 1))
            return nearest.Hit;
        if (known->Sweep > 0 && nearest.Hit && IsInSweep(*known, from + nearest.Fraction * (to - from)))
            return nearest.Hit;
        nearest.Hit.reset();
    }

    return CastFreshRay(known, from, to, nearest);
}

std::optional<RaycastHit2D> PhysicsScene::CastFreshRay(RayNeighbours* known, b2Vec2 from, b2Vec2 to,
                                                       RayNearest& nearest) {
    _rayMet.clear();
    RayWalk walk{World.GetContactManager().m_broadPhase, nearest, known ? &_rayMet : nullptr};
    walk.Tree.RayCast(&walk, b2RayCastInput{from, to, 1.0f});
    if (known)
        Remember(*known, from, to, nearest, walk);
    return nearest.Hit;
}

void PhysicsScene::Remember(RayNeighbours& known, b2Vec2 from, b2Vec2 to, const RayNearest& nearest,
                            const RayWalk& walk) {
    known.From = from;
    known.To = to;
    known.Fraction = nearest.Hit ? nearest.Fraction : 1;
    known.Reached = from + known.Fraction * (to - from);
    known.Near.Box = SegmentBox(from, to, known.Fraction);
    known.Sweep = nearest.Hit && known.Drift > 0 && known.Drift <= RaySweep / 2 ? RaySweep : 0;
    if (known.Sweep > 0) {
        // Room for rounding, so that no shape within the sweep is passed over.
        const float reach = known.Sweep + 0.05f;
        KeepNearSegment(_rayMet, from, known.Reached, reach);
        known.Near.Box = Padded(known.Near.Box, reach);
    } else {
        // Those that the walk reached before a nearer hit cut the ray short cannot change its end.
        std::erase_if(_rayMet, [&](const auto& shape) {
            const int32 proxy = (shape.first->*FixtureProxies::Proxies)[shape.second].proxyId;
            return !b2TestOverlap(walk.Tree.GetFatAABB(proxy), known.Near.Box);
        });
    }
    known.Near.Shapes.swap(_rayMet);
    known.Near.Removals = ShapeDestructions;
    // A walk that a hit at the origin ended has not met all that it would have.
    known.Near.IsValid = !walk.HasEnded;
    if (known.Near.IsValid && std::ranges::find(Rays, &known.Near) == Rays.end())
        Rays.push_back(&known.Near);
}

RaycastMemo::RaycastMemo() : _known(std::make_unique<RayNeighbours>()) {}

RaycastMemo::~RaycastMemo() {
    if (_known)
        std::erase(PhysicsScene::Instance().Rays, &_known->Near);
}

RaycastMemo::RaycastMemo(RaycastMemo&&) noexcept = default;

void RaycastMemo::Forget() {
    _known->Near.IsValid = false;
}

RaycastMemo& RaycastMemo::operator=(RaycastMemo&& other) noexcept {
    if (this != &other) {
        if (_known)
            std::erase(PhysicsScene::Instance().Rays, &_known->Near);
        _known = std::move(other._known);
    }
    return *this;
}

namespace Physics2D {

Vec2 Gravity() {
    return FromBox2D(PhysicsScene::Instance().World.GetGravity());
}

void Step(float deltaTime) {
    if (deltaTime <= 0)
        throw ArgumentOutOfRangeException("A physics step must take time.", "deltaTime");
    PhysicsScene::Instance().Step(deltaTime);
}

void Resync() {
    PhysicsScene::Instance().Resync();
}

bool IsResyncing() {
    return PhysicsScene::Instance().IsResyncing;
}

std::optional<RaycastHit2D> Raycast(Vec2 origin, Vec2 direction, bool (*isIgnored)(Collider2D&)) {
    return PhysicsScene::Instance().CastRay(nullptr, origin, direction, isIgnored);
}

std::optional<RaycastHit2D> Raycast(RaycastMemo& memo, Vec2 origin, Vec2 direction, bool (*isIgnored)(Collider2D&)) {
    return PhysicsScene::Instance().CastRay(&memo.Known(), origin, direction, isIgnored);
}

void OverlapCircle(Vec2 centre, float radius, std::vector<Overlap2D>& results) {
    PhysicsScene& scene = PhysicsScene::Instance();
    scene.AttachPending();
    results.clear();
    scene.QueryCircle(centre, radius, [&](Collider2D& collider, int, const ContactPoint2D& contact) {
        const auto known = std::ranges::find(results, &collider, &Overlap2D::Collider);
        if (known == results.end())
            results.push_back({&collider, contact});
        else if (Distance(contact.Point, centre) < Distance(known->Contact.Point, centre))
            known->Contact = contact;
    });
}

std::vector<Collider2D*> OverlapCollider(Collider2D& collider) {
    return PhysicsScene::Instance().Overlapping(collider);
}

void StepSolverOnly(float deltaTime) {
    PhysicsScene& scene = PhysicsScene::Instance();
    ++scene.SilentMoves;
    // No ray is cast before the bodies are restored, so none need be told what moves.
    for (CircleNeighbours* ray : scene.Rays)
        ray->IsValid = false;
    scene.Rays.clear();
    b2World& world = scene.World;
    b2ContactListener* listener = world.GetContactManager().m_contactListener;
    world.SetContactListener(nullptr);
    world.Step(deltaTime, VelocityIterations, PositionIterations);
    world.SetContactListener(listener);
}

} // namespace Physics2D
} // namespace pw
