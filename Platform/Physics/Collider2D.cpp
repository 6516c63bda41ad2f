/*
 * Turns colliders into Box2D fixtures and takes them out again. A change of shape, offset or
 * trigger flag removes the fixtures and queues the collider in the scene's `Pending`; `Attach`
 * later finds the body that carries it and has the derived class's `BuildShapes` hand its pieces
 * to `AddShape`. `Detach` undoes whichever of these steps was taken, so a collider that waits in
 * the queue has no body and no fixtures.
 */
#include "Platform/Physics/Collider2D.h"

#include "Platform/Physics/ContactTracker.h"
#include "Platform/Physics/PhysicsScene.h"
#include "Platform/Physics/RigidBody2D.h"

namespace pw {

PW_QML_BASE(Collider2D)
PW_QML_TYPE(CircleCollider2D)

namespace {

// Numbers colliders in the order they are made; `ContactTracker` sorts its reports by this number.
uint64_t s_nextSerial = 0;

std::vector<b2Vec2> Placed(std::span<const Vec2> points, const Affine& place) {
    std::vector<b2Vec2> placed;
    for (const Vec2 point : points)
        placed.push_back(ToBox2D(place.Point(point)));
    return placed;
}

// `Set` copies the corners, so the temporary vector need not outlive the call.
b2PolygonShape ConvexShape(std::span<const Vec2> corners, const Affine& place) {
    b2PolygonShape shape;
    shape.Set(Placed(corners, place).data(), static_cast<int32>(corners.size()));
    return shape;
}

} // namespace

Collider2D::Collider2D() : _serial(s_nextSerial++) {}

Collider2D::~Collider2D() {
    Detach();
}

// Detaching first takes out an earlier entry in `Pending`, so the collider is queued once.
void Collider2D::OnEnabled() {
    Detach();
    PhysicsScene::Instance().Pending.push_back(this);
}

void Collider2D::OnDisabled() {
    Detach();
    const auto& bodies = PhysicsScene::Instance().Bodies;
    // `Forget` calls handlers that may change the list of bodies, so it is walked by index and its
    // size is read each time.
    for (size_t i = 0; i < bodies.size(); ++i) {
        if (bodies[i]->_tracker)
            bodies[i]->_tracker->Forget(*this);
    }
}

void Collider2D::SetTrigger(bool isTrigger) {
    _isTrigger = isTrigger;
    Invalidate();
}

void Collider2D::SetOffset(Vec2 offset) {
    _offset = offset;
    Invalidate();
}

void Collider2D::SetMaterial(const PhysicsMaterial2D& material) {
    // The new material is stored either way; without a body, `AddShape` applies it when the shapes
    // are built.
    if (std::exchange(_material, material) == material || !_body)
        return;
    for (b2Fixture* fixture : _fixtures) {
        fixture->SetFriction(material.Friction);
        fixture->SetRestitution(material.Bounciness);
    }
    // A Box2D contact keeps the friction and restitution that were mixed when it was made, until
    // they are reset.
    for (b2ContactEdge* edge = _body->GetContactList(); edge; edge = edge->next) {
        edge->contact->ResetFriction();
        edge->contact->ResetRestitution();
    }
}

// A disabled collider is just detached, as `OnEnabled` queues it later. Several changes in a row
// lead to one rebuild.
void Collider2D::Invalidate() {
    Detach();
    if (IsActiveAndEnabled())
        PhysicsScene::Instance().Pending.push_back(this);
}

void Collider2D::Attach() {
    // Summed from local transforms, so that the shapes do not depend on where the body happens to be.
    Affine place = Affine::From(_offset, 0);
    // Stops at the body's object without applying its transform. With an offset of (1, 0) on an
    // unrotated child at (2, 0) below the body, the shape lands at (3, 0) in the body's space. If
    // no body is found, the whole chain of parents is applied, which suits the fixed body made at
    // the origin below.
    for (const SceneObject* object = &Object(); object && !_rigidBody; object = object->Parent()) {
        _rigidBody = object->GetComponent<RigidBody2D>();
        if (!_rigidBody)
            place = Affine::From(object->LocalPosition(), object->LocalRotation()) * place;
    }

    PhysicsScene& scene = PhysicsScene::Instance();
    const b2BodyDef fixed;
    _body = _rigidBody ? _rigidBody->_body : scene.World.CreateBody(&fixed);
    BuildShapes(place);
    ++scene.ShapeAdditions;
    scene.NoteShapesMoved();
    if (_isTrigger)
        scene.Zones.push_back(this);
    if (_rigidBody) {
        _rigidBody->_colliders.push_back(this);
        _rigidBody->ApplyMass();
        _rigidBody->MeasureReach();
    }
}

// Can be called in any state. Fixtures on a shared rigid body are destroyed one by one, while a
// collider's own fixed body takes its fixtures with it.
void Collider2D::Detach() {
    PhysicsScene& scene = PhysicsScene::Instance();
    if (!_fixtures.empty()) {
        ++scene.ShapeRemovals;
        ++scene.ShapeDestructions;
    }
    std::erase(scene.Pending, this);
    std::erase(scene.Zones, this);
    if (_rigidBody) {
        for (b2Fixture* fixture : _fixtures)
            _body->DestroyFixture(fixture);
        std::erase(_rigidBody->_colliders, this);
        // The mass is worked out again once the fixtures are gone and the collider is off the
        // body's list.
        _rigidBody->ApplyMass();
    } else if (_body) {
        scene.World.DestroyBody(_body);
    }
    _fixtures.clear();
    _rigidBody = nullptr;
    _body = nullptr;
}

// Box2D clones the shape, so callers may pass a local one. The user data leads from a fixture back
// to its collider.
void Collider2D::AddShape(const b2Shape& shape) {
    b2FixtureDef definition;
    definition.shape = &shape;
    definition.userData.pointer = reinterpret_cast<uintptr_t>(this);
    definition.friction = _material.Friction;
    definition.restitution = _material.Bounciness;
    definition.isSensor = _isTrigger;
    // Zones are found by `ContactTracker`, so Box2D need make no contacts for them.
    if (_isTrigger)
        definition.filter.maskBits = 0;
    // The pairing reads this group to leave listening bodies out of the neighbourhoods it keeps.
    if (_rigidBody && _rigidBody->_tracker)
        definition.filter.groupIndex = PhysicsScene::ListenerGroup;
    _fixtures.push_back(_body->CreateFixture(&definition));
}

void CircleCollider2D::SetRadius(float radius) {
    _radius = radius;
    Invalidate();
}

void CircleCollider2D::BuildShapes(const Affine& place) {
    b2CircleShape shape;
    shape.m_p = ToBox2D(place.Origin);
    shape.m_radius = _radius;
    AddShape(shape);
}

void BoxCollider2D::SetSize(Vec2 size) {
    _size = size;
    Invalidate();
}

void BoxCollider2D::BuildShapes(const Affine& place) {
    const Vec2 half = _size / 2;
    // A box with a half side no greater than Box2D's slop, zero and negative sizes included, gets
    // no fixture.
    if (half.X > b2_linearSlop && half.Y > b2_linearSlop)
        AddShape(ConvexShape(std::array{-half, Vec2{half.X, -half.Y}, half, Vec2{-half.X, half.Y}}, place));
}

void PolygonCollider2D::SetPieces(std::vector<std::vector<Vec2>> pieces) {
    // Checked before anything is stored, so a throw leaves the old pieces and their fixtures in
    // place.
    for (const auto& piece : pieces) {
        if (piece.size() < 3 || piece.size() > b2_maxPolygonVertices)
            throw ArgumentException("A convex piece has three to eight corners.", "pieces");
    }
    _pieces = std::move(pieces);
    Invalidate();
}

void PolygonCollider2D::BuildShapes(const Affine& place) {
    for (const auto& piece : _pieces)
        AddShape(ConvexShape(piece, place));
}

void EdgeCollider2D::SetChains(std::vector<EdgeChain> chains) {
    for (const EdgeChain& chain : chains) {
        if (chain.Points.size() < (chain.IsLoop ? 3u : 2u))
            throw ArgumentException("A chain needs two points, and a loop three.", "chains");
    }
    _chains = std::move(chains);
    _isTwoSided = false;
    Invalidate();
}

void EdgeCollider2D::SetSegment(Vec2 from, Vec2 to) {
    SetChains({{.Points = {from, to}}});
    // Set after `SetChains`, which clears it. The rebuild is merely queued by then, so
    // `BuildShapes` sees the final value.
    _isTwoSided = true;
}

void EdgeCollider2D::BuildShapes(const Affine& place) {
    for (const EdgeChain& chain : _chains) {
        const std::vector<b2Vec2> points = Placed(chain.Points, place);
        const auto count = static_cast<int32>(points.size());
        if (_isTwoSided) {
            b2EdgeShape edge;
            edge.SetTwoSided(points[0], points[1]);
            AddShape(edge);
            continue;
        }

        b2ChainShape shape;
        if (chain.IsLoop) {
            shape.CreateLoop(points.data(), count);
        } else {
            // An open end without a neighbour repeats its own end point: a chain from (0, 0) to
            // (1, 0) with no `After` passes (1, 0) as the next point.
            shape.CreateChain(points.data(), count, ToBox2D(place.Point(chain.Before.value_or(chain.Points.front()))),
                              ToBox2D(place.Point(chain.After.value_or(chain.Points.back()))));
        }
        AddShape(shape);
    }
}

} // namespace pw

#include "moc_Collider2D.cpp"
