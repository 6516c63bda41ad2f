#pragma once

#include "Platform/Physics/Collision.h"
#include "Platform/Scene/Component.h"

#include <optional>
#include <vector>

class b2Body;
class b2Fixture;
class b2Shape;

namespace pw {

class RigidBody2D;

/// A shape in the physics world. It moves with the nearest `RigidBody2D` on its object or above it, and is otherwise
/// fixed where its object stood when it was enabled or last changed. Scale is ignored.
class Collider2D : public Component {
    Q_OBJECT
    Q_PROPERTY(bool isTrigger READ IsTrigger WRITE SetTrigger)

public:
    ~Collider2D() override;

    /// A trigger is a zone: it stops nothing and reports the listening bodies that overlap it.
    bool IsTrigger() const { return _isTrigger; }
    void SetTrigger(bool isTrigger);

    const PhysicsMaterial2D& Material() const { return _material; }
    /// Also applies to the contacts that exist already.
    void SetMaterial(const PhysicsMaterial2D& material);

    /// Shifts the shape within its object.
    Vec2 Offset() const { return _offset; }
    void SetOffset(Vec2 offset);

    /// The component of type `T` on this collider's object, or null. Looked up once, so cheap enough for every contact.
    template <class T>
    T* Sibling() {
        for (const auto& [key, sibling] : _siblings) {
            if (key == &SiblingKey<T>)
                return static_cast<T*>(sibling);
        }
        T* sibling = GetComponent<T>();
        _siblings.emplace_back(&SiblingKey<T>, sibling);
        return sibling;
    }

protected:
    Collider2D();
    void OnEnabled() override;
    void OnDisabled() override;

    /// Calls `AddShape` for each piece. `place` maps the collider's space to its body's.
    virtual void BuildShapes(const Affine& place) = 0;
    void AddShape(const b2Shape& shape);
    /// Has the shapes built again before the next step or query.
    void Invalidate();

private:
    friend class ContactTracker;
    friend class PhysicsScene;
    friend class RigidBody2D;

    template <class T>
    static inline char SiblingKey;

    void Attach();
    void Detach();

    const uint64_t _serial;
    bool _isTrigger = false;
    PhysicsMaterial2D _material;
    Vec2 _offset;
    RigidBody2D* _rigidBody = nullptr;
    b2Body* _body = nullptr;
    std::vector<b2Fixture*> _fixtures;
    std::vector<std::pair<const void*, void*>> _siblings;
};

class CircleCollider2D : public Collider2D {
    Q_OBJECT
    Q_PROPERTY(float radius READ Radius WRITE SetRadius)

public:
    float Radius() const { return _radius; }
    void SetRadius(float radius);

private:
    void BuildShapes(const Affine& place) override;

    float _radius = 0.5f;
};

class BoxCollider2D : public Collider2D {
    Q_OBJECT

public:
    Vec2 Size() const { return _size; }
    void SetSize(Vec2 size);

private:
    void BuildShapes(const Affine& place) override;

    Vec2 _size{1, 1};
};

/// An area made of convex pieces of three to eight corners each.
class PolygonCollider2D : public Collider2D {
    Q_OBJECT

public:
    const std::vector<std::vector<Vec2>>& Pieces() const { return _pieces; }
    void SetPieces(std::vector<std::vector<Vec2>> pieces);

private:
    void BuildShapes(const Affine& place) override;

    std::vector<std::vector<Vec2>> _pieces;
};

/// A line that is solid only from its right-hand side: outward for a counter-clockwise outline.
struct EdgeChain {
    std::vector<Vec2> Points;
    /// Joins the last point to the first.
    bool IsLoop = false;
    /// Where a neighbouring chain carries the line on, so that a body rolls over the joint without a bump.
    std::optional<Vec2> Before, After;
};

class EdgeCollider2D : public Collider2D {
    Q_OBJECT

public:
    const std::vector<EdgeChain>& Chains() const { return _chains; }
    void SetChains(std::vector<EdgeChain> chains);
    /// One straight edge that is solid from both sides.
    void SetSegment(Vec2 from, Vec2 to);

private:
    void BuildShapes(const Affine& place) override;

    std::vector<EdgeChain> _chains;
    bool _isTwoSided = false;
};

} // namespace pw
