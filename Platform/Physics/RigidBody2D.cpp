#include "Platform/Physics/RigidBody2D.h"

#include "Platform/Physics/Collider2D.h"
#include "Platform/Physics/ContactTracker.h"
#include "Platform/Physics/PhysicsScene.h"

namespace pw {

PW_QML_TYPE(RigidBody2D)

RigidBody2D::RigidBody2D() {
    b2BodyDef definition;
    definition.type = b2_dynamicBody;
    definition.enabled = false;
    _body = PhysicsScene::Instance().World.CreateBody(&definition);
    PhysicsScene::Instance().Bodies.push_back(this);
    ++PhysicsScene::Instance().BringBackChanges;
    ApplyMass();
}

RigidBody2D::~RigidBody2D() {
    while (!_colliders.empty())
        _colliders.back()->Invalidate();
    std::erase(PhysicsScene::Instance().Bodies, this);
    ++PhysicsScene::Instance().BringBackChanges;
    PhysicsScene::Instance().World.DestroyBody(_body);
}

void RigidBody2D::OnCreated() {
    Object().TransformChanged.Subscribe(this, &RigidBody2D::ReadTransform);
}

void RigidBody2D::OnEnabled() {
    SetInTree(true);
    PhysicsScene::Instance().NoteShapesMoved();
    ReadTransform();
}

void RigidBody2D::OnDisabled() {
    SetInTree(false);
    ++PhysicsScene::Instance().ShapeRemovals;
}

void RigidBody2D::SetBodyType(BodyType2D type) {
    if (std::exchange(_type, type) == type)
        return;
    _body->SetType(type == BodyType2D::Dynamic ? b2_dynamicBody : b2_kinematicBody);
    PhysicsScene::Instance().NoteShapesMoved();
    ApplyMass();
    // Box2D has dropped the contacts, and looks for them before the next step only if a body was placed.
    _body->SetTransform(_body->GetPosition(), _body->GetAngle());
}

Vec2 RigidBody2D::Position() const {
    return FromBox2D(_body->GetPosition());
}

void RigidBody2D::SetPosition(Vec2 position) {
    _targetPosition.reset();
    Teleport(position, _rotation);
    WriteTransform();
}

void RigidBody2D::SetRotation(float degrees) {
    _targetRotation.reset();
    Teleport(Position(), degrees);
    WriteTransform();
}

void RigidBody2D::SetPose(Vec2 position, float degrees) {
    _targetPosition.reset();
    _targetRotation.reset();
    Teleport(position, degrees);
    WriteTransform();
}

void RigidBody2D::MovePosition(Vec2 position) {
    if (Distance(position, Position()) > b2_maxTranslation)
        SetPosition(position);
    _targetPosition = position;
}

void RigidBody2D::MoveRotation(float degrees) {
    if (std::abs(degrees - _rotation) > b2_maxRotation * RadiansToDegrees)
        SetRotation(degrees);
    _targetRotation = degrees;
}

Vec2 RigidBody2D::Velocity() const {
    return FromBox2D(_body->GetLinearVelocity());
}

void RigidBody2D::SetVelocity(Vec2 velocity) {
    _body->SetLinearVelocity(ToBox2D(velocity));
}

float RigidBody2D::GravityScale() const {
    return _body->GetGravityScale();
}

void RigidBody2D::SetGravityScale(float scale) {
    _body->SetGravityScale(scale);
}

float RigidBody2D::AngularDamping() const {
    return _body->GetAngularDamping();
}

void RigidBody2D::SetAngularDamping(float damping) {
    _body->SetAngularDamping(damping);
}

void RigidBody2D::SetMass(float mass) {
    if (!(mass > 0))
        throw ArgumentOutOfRangeException("A body's mass must be positive.", "mass");
    _mass = mass;
    ApplyMass();
}

void RigidBody2D::SetContactListener(IContactListener* listener) {
    _tracker = listener ? std::make_unique<ContactTracker>(*this, *listener) : nullptr;
    while (!_colliders.empty())
        _colliders.back()->Invalidate();
}

// Every edge of a moving chain is sorted into Box2D's tree again and again, which would be most of a step's work. So a
// carried body that nothing has come near is taken out of the tree, and only its pose is kept up.
void RigidBody2D::ParkIfUnneeded() {
    constexpr int Patience = 4;
    if (!(_targetPosition || _targetRotation) || _tracker || !_isInTree)
        return;
    if (_unneededSteps++ == 0)
        ++PhysicsScene::Instance().BringBackChanges;
    if (_unneededSteps > Patience) {
        SetInTree(false);
        ++PhysicsScene::Instance().ShapeRemovals;
    }
}

void RigidBody2D::Unpark() {
    _unneededSteps = 0;
    if (!_isInTree && IsActiveAndEnabled()) {
        SetInTree(true);
        PhysicsScene::Instance().NoteShapesMoved();
    }
}

void RigidBody2D::SetInTree(bool isInTree) {
    _body->SetEnabled(isInTree);
    _isInTree = isInTree;
    if (isInTree)
        ++PhysicsScene::Instance().ShapeAdditions;
    else
        ++PhysicsScene::Instance().BringBackChanges;
}

void RigidBody2D::MeasureReach() {
    b2Transform origin;
    origin.SetIdentity();
    _localBounds = {};
    for (const b2Fixture* fixture = _body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        for (int child = 0; child < fixture->GetShape()->GetChildCount(); ++child) {
            b2AABB box;
            fixture->GetShape()->ComputeAABB(&box, origin, child);
            _localBounds = _localBounds.Including(FromBox2D(box.lowerBound)).Including(FromBox2D(box.upperBound));
        }
    }
    _reach = FromBox2D(b2Max(-ToBox2D(_localBounds.Min), ToBox2D(_localBounds.Max))).Length();
}

// Inline, as bringing back calls it for every body that it may change, for every bird, ray and look around, and nearly
// every call ends at the first test.
inline bool RigidBody2D::MayComeWithin(float distance, Vec2 point) const {
    if (_targetPosition)
        distance += Distance(*_targetPosition, Position());
    if (_targetRotation)
        distance += _reach * std::abs(*_targetRotation - _rotation) * DegreesToRadians;
    // The grown bounds lie within _reach + distance * sqrt(2) of the origin, whichever way the body is turned, so a
    // point farther than that along either axis is outside them, with room to spare for rounding.
    const Vec2 offset = point - Position();
    const float surelyBeyond = (_reach + 1.5f * distance) * 1.001f + 0.001f;
    if (std::abs(offset.X) > surelyBeyond || std::abs(offset.Y) > surelyBeyond)
        return false;
    return _localBounds.Grown(distance).Contains(FromBox2D(_body->GetLocalPoint(ToBox2D(point))));
}

// These belong to the scene, and are here so that the tests of each body for them are compiled into them: they test
// every body for every bird, ray and look around.

// A body that is in the tree and has been needed since its last step would not change by being brought back, and most
// bodies are so most of the time: their reach need not be measured.
bool PhysicsScene::IsUnparkedAndNeeded(const RigidBody2D& body) {
    return body._unneededSteps == 0 && body._isInTree;
}

void PhysicsScene::TakeMayBringBack() {
    _mayBringBack.clear();
    for (RigidBody2D* body : Bodies) {
        if (!IsUnparkedAndNeeded(*body))
            _mayBringBack.push_back(body);
    }
    _mayBringBackChanges = BringBackChanges;
}

void PhysicsScene::UnparkNear(Vec2 centre, float radius) {
    for (RigidBody2D* body : MayBringBack()) {
        if (!body->_tracker && !IsUnparkedAndNeeded(*body) && body->MayComeWithin(radius, centre))
            body->Unpark();
    }
}

bool PhysicsScene::UnparkAlong(Vec2 from, Vec2 to) {
    const Vec2 line = to - from;
    bool hasBroughtBack = false;
    for (RigidBody2D* body : MayBringBack()) {
        if (IsUnparkedAndNeeded(*body))
            continue;
        const Vec2 nearest = Lerp(from, to, Dot(body->Position() - from, line) / line.LengthSquared());
        if (Distance(nearest, body->Position()) <= body->_reach) {
            const bool wasParked = !body->_isInTree;
            body->Unpark();
            hasBroughtBack = hasBroughtBack || (wasParked && body->_isInTree);
        }
    }
    return hasBroughtBack;
}

void RigidBody2D::BeginStep(float deltaTime) {
    ParkIfUnneeded();
    if (_targetPosition)
        SetVelocity((*_targetPosition - Position()) / deltaTime);
    _body->SetAngularVelocity(_targetRotation ? (*_targetRotation * DegreesToRadians - _body->GetAngle()) / deltaTime
                                              : _angularVelocity * DegreesToRadians);
    _body->ApplyForceToCenter(ToBox2D(std::exchange(_force, {})), true);
    if (_tracker)
        _tracker->BeginStep();
}

void RigidBody2D::EndStep() {
    if (_type == BodyType2D::Dynamic)
        _angularVelocity = _body->GetAngularVelocity() * RadiansToDegrees;
    if (_targetRotation)
        _rotation = *_targetRotation;
    else if (_body->GetAngle() != _rotation * DegreesToRadians)
        _rotation = _body->GetAngle() * RadiansToDegrees;

    if (_targetPosition || _targetRotation) {
        // A move must end on the very spot where a teleport would, or a restored world would differ from the played
        // one.
        const Vec2 position = _targetPosition.value_or(Position());
        if (position != Position() || _body->GetAngle() != _rotation * DegreesToRadians)
            Teleport(position, _rotation, true);
        if (_targetPosition)
            SetVelocity({});
        _targetPosition.reset();
        _targetRotation.reset();
    }
    WriteTransform();
}

void RigidBody2D::Teleport(Vec2 position, float degrees, bool isSettling) {
    PhysicsScene& scene = PhysicsScene::Instance();
    if (!isSettling)
        scene.NoteShapesMoved();
    _rotation = degrees;
    // A settling body may have its shapes sorted into the tree again, after the step's own account of what moved: they
    // wait for the next, and whatever remembers what is near them takes them from there.
    _body->SetTransform(ToBox2D(position), degrees * DegreesToRadians);
    if (_tracker)
        _tracker->NoteTeleport();
}

void RigidBody2D::ReadTransform() {
    Teleport(Object().Position(), Object().Rotation());
}

void RigidBody2D::WriteTransform() {
    SceneObject& object = Object();
    Vec2 position = Position();
    float rotation = _rotation;
    if (object.Parent()) {
        // What `SetPosition` and `SetRotation` work out from the parents, the same to the bit.
        if (!AreParentsUnmoved()) {
            _parentsToLocal = object.Parent()->LocalToWorld().Inverse();
            _parentsRotation = object.Parent()->Rotation();
        }
        position = _parentsToLocal.Point(position);
        rotation -= _parentsRotation;
    }
    // Every body is written after every step, and most keep their angle or their place: only what differs is set, and
    // the body itself would only ignore what it writes.
    object.SetLocalPoseFrom(*this, position, rotation);
}

bool RigidBody2D::AreParentsUnmoved() {
    return _parents.IsUnmoved(Object().Parent());
}

void RigidBody2D::ApplyMass() {
    float area = 0, inertia = 0;
    for (const b2Fixture* fixture = _body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        b2MassData shape;
        fixture->GetShape()->ComputeMass(&shape, fixture->IsSensor() ? 0 : 1);
        area += shape.mass;
        inertia += shape.I;
    }
    const b2MassData mass{_mass, {0, 0}, area > 0 ? inertia * _mass / area : 0};
    _body->SetMassData(&mass);
}

} // namespace pw

#include "moc_RigidBody2D.cpp"
