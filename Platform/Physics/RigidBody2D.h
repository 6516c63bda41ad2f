#pragma once

#include "Platform/Physics/Collision.h"
#include "Platform/Scene/Component.h"
#include "Platform/Scene/PoseChain.h"

#include <memory>
#include <optional>
#include <vector>

class b2Body;

namespace pw {

class ContactTracker;

enum class BodyType2D { Dynamic, Kinematic };

/// Moves its object, and the colliders on and below it. Writes to the object's transform reach the body, and the
/// other way round. Angles are degrees, counter-clockwise.
class RigidBody2D : public Component {
    Q_OBJECT
    Q_PROPERTY(float mass READ AuthoredMass WRITE SetMass)
    Q_PROPERTY(float angularDamping READ AngularDamping WRITE SetAngularDamping)

public:
    RigidBody2D();
    ~RigidBody2D() override;

    BodyType2D BodyType() const { return _type; }
    /// Keeps the velocity. Setting the present type costs nothing.
    void SetBodyType(BodyType2D type);

    Vec2 Position() const;
    float Rotation() const { return _rotation; }
    /// These three teleport.
    void SetPosition(Vec2 position);
    void SetRotation(float degrees);
    void SetPose(Vec2 position, float degrees);

    /// Carries a kinematic body there during the next step, pushing what it meets. A move of more than 2 units or
    /// 90 degrees teleports instead.
    void MovePosition(Vec2 position);
    void MoveRotation(float degrees);

    Vec2 Velocity() const;
    void SetVelocity(Vec2 velocity);
    float AngularVelocity() const { return _angularVelocity; }
    void SetAngularVelocity(float degreesPerSecond) { _angularVelocity = degreesPerSecond; }
    /// Acts during the next step, if the body is dynamic by then.
    void AddForce(Vec2 force) { _force += force; }

    float GravityScale() const;
    void SetGravityScale(float scale);
    float AngularDamping() const;
    void SetAngularDamping(float damping);
    /// The mass that was set, whatever the body's type.
    float AuthoredMass() const { return _mass; }
    void SetMass(float mass);

    /// Reports what the body touches to `listener`, which must be on the same object. The body's collider must be one
    /// circle around its origin. Listening bodies pass through one another.
    void SetContactListener(IContactListener* listener);

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class Collider2D;
    friend class ContactTracker;
    friend class PhysicsScene;

    void BeginStep(float deltaTime);
    void EndStep();
    /// `isSettling` when it only puts a carried body on its target after a step.
    void Teleport(Vec2 position, float degrees, bool isSettling = false);
    void ReadTransform();
    void WriteTransform();
    /// True if the object's parents stand as they did at the last call, to the bit; otherwise takes note of them.
    bool AreParentsUnmoved();
    void ApplyMass();
    void MeasureReach();
    bool MayComeWithin(float distance, Vec2 point) const;
    void ParkIfUnneeded();
    void Unpark();
    void SetInTree(bool isInTree);

    // The scene tests every body for every bird and every beam by these first, one after another: they are kept
    // together at the front, so that each test reads as little of the body as it can.
    b2Body* _body;
    int _unneededSteps = 0;
    /// How far `_localBounds` extends from the origin.
    float _reach = 0;
    /// Whether Box2D has the body in its tree, as `_body->IsEnabled()` says, without reading the body: every change
    /// of the one goes through `SetInTree`.
    bool _isInTree = false;
    std::vector<Collider2D*> _colliders;
    std::unique_ptr<ContactTracker> _tracker;
    BodyType2D _type = BodyType2D::Dynamic;
    float _mass = 1;
    // Records hold degrees, and a round trip through radians is not exact: these are the masters, and Box2D gets
    // copies.
    float _rotation = 0;
    float _angularVelocity = 0;
    Vec2 _force;
    std::optional<Vec2> _targetPosition;
    std::optional<float> _targetRotation;
    /// The box around its origin and its shapes, in its own space.
    Rect _localBounds;
    /// The object's parents, and what they add up to: kept because a body writes its pose to its object after every
    /// step, and most parents never move.
    PoseChain _parents;
    Affine _parentsToLocal;
    float _parentsRotation = 0;
};

} // namespace pw
