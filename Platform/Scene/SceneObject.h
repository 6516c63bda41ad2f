#pragma once

#include "Platform/Core/Event.h"
#include "Platform/Core/Math.h"

#include <QObject>
#include <QQmlListProperty>
#include <string>
#include <string_view>

namespace pw {

class Component;
class Scene;

/// A node of a scene: a name, a place, components and children, which it owns. It is either a `WorldObject` or a
/// screen item. An object that is in no scene yet is dormant: it can be put together, and no hook runs.
class SceneObject : public Mortal {
public:
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    virtual ~SceneObject();

    QObject& AsQObject() const { return _self; }
    std::string Name() const;
    void SetName(std::string_view name);

    SceneObject* Parent() const { return _parent; }
    /// None while dormant.
    Scene* GetScene();
    /// Copy the list before changing the hierarchy while walking it.
    const std::vector<SceneObject*>& Children() const { return _children; }
    /// Makes this the last child, keeping its local transform. With no parent it goes to the root of its scene.
    void SetParent(SceneObject* parent);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    /// True for `ancestor` itself too.
    bool IsWithin(const SceneObject& ancestor) const;
    SceneObject* FindChild(std::string_view name) const;
    SceneObject* FindDescendant(std::string_view name) const;

    /// Takes over a dormant object. If this one is active, the child's creation hooks run before the call returns.
    template <class T>
    T& AddChild(std::unique_ptr<T> child) {
        T& added = *child.release();
        added.SetParent(this);
        return added;
    }

    bool IsActiveSelf() const { return _isActiveSelf; }
    bool IsActiveInHierarchy() const { return _isActiveInHierarchy; }
    void SetActive(bool isActive);

    /// Lets the object outlive its scene. It moves to the scene's root.
    void KeepAcrossScenes();
    /// Destroys the object and its children at the end of the frame.
    void Destroy();
    /// Runs the last hooks and empties every `Ref` now. The memory stays until the end of the frame, so an object may
    /// do this to itself.
    void DestroyImmediate();

    const std::vector<Component*>& Components() const { return _components; }

    /// On an active object the component's creation hooks run before the call returns.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        T& component = *std::make_unique<T>(std::forward<Args>(args)...).release();
        Attach(component);
        return component;
    }

    /// The object itself if it is a T, or else its first component that is; T may be an interface.
    template <class T>
    T* GetComponent() const;
    /// The same, but throws `MissingReferenceException` instead of returning none.
    template <class T>
    T& Require() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    /// Starts with this object.
    template <class T>
    T* GetComponentInParent() const;
    /// Starts with this object, active or not; parents come before children.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    /// Raised when this object's own position, rotation or scale is set; not for its parents'.
    Event<> TransformChanged;
    /// Counts the times that this object's own position, rotation or scale was set.
    std::uint32_t PoseSerial() const { return _poseSerial; }
    /// Whether the local transform is the object's own, so that it stands while `PoseSerial` does: a screen item's
    /// place follows its parent's size as well.
    bool IsPoseOwn() const { return _isPoseOwn; }

    virtual Vec2 LocalPosition() const { return _localPosition; }
    virtual void SetLocalPosition(Vec2 position);
    /// A screen item's position from its anchors. A world object has none, so it is its local position.
    virtual Vec2 AnchoredPosition() const { return LocalPosition(); }
    virtual void SetAnchoredPosition(Vec2 position) { SetLocalPosition(position); }
    /// Degrees, anticlockwise.
    float LocalRotation() const { return _localRotation; }
    void SetLocalRotation(float degrees);
    Vec2 LocalScale() const { return _localScale; }
    void SetLocalScale(Vec2 scale);
    /// Sets the local position and rotation, each only where it differs from the object's to the bit, as
    /// `SetLocalPosition` and `SetLocalRotation` do; `writer`'s own listeners do not hear of it. For a component that
    /// keeps its object on itself, and has nothing to learn from its own writes.
    void SetLocalPoseFrom(const Mortal& writer, Vec2 position, float degrees);

    Affine LocalToWorld() const;
    Vec2 Position() const;
    void SetPosition(Vec2 position);
    float Rotation() const;
    void SetRotation(float degrees);
    Vec2 WorldScale() const;
    Vec2 TransformPoint(Vec2 local) const { return LocalToWorld().Point(local); }
    Vec2 InverseTransformPoint(Vec2 world) const { return LocalToWorld().Inverse().Point(world); }

    /// The alpha of this object's `CanvasGroup`. Only screen items have a use for it.
    virtual void ApplyGroupAlpha(float) {}

protected:
    explicit SceneObject(QObject& self, bool isPoseOwn = false) : _self(self), _isPoseOwn(isPoseOwn) {}

    /// What the QML default property does with each entry: attaches a component, adopts a child. False for others.
    bool Adopt(QObject& entry);

    /// These tell the concrete object what changed, before any component hears of it.
    virtual void OnParentChanged() {}
    virtual void OnChildrenChanged() {}
    virtual void OnActiveInHierarchyChanged() {}
    virtual void OnTransformChanged() {}
    void NotifyTransformChanged();

private:
    friend class Component;
    friend class Scenes;

    void Attach(Component& component);
    void Detach();
    void RefreshActivation();
    void PropagateActivation(std::vector<Ref<Component>>& affected);
    void CollectSubtree(std::vector<SceneObject*>& objects);
    [[noreturn]] void ThrowMissingComponent(const std::type_info& type) const;

    template <class T>
    void CollectComponents(std::vector<T*>& found) const;
    static QObject* Upcast(Component* component);

    QObject& _self;
    SceneObject* _parent = nullptr;
    // Beside the parent, as a walk up the parents reads both.
    std::uint32_t _poseSerial = 0;
    bool _isPoseOwn;
    std::vector<SceneObject*> _children;
    std::vector<Component*> _components;
    Vec2 _localPosition;
    Vec2 _localScale{1, 1};
    float _localRotation = 0;
    bool _isActiveSelf = true;
    bool _isActiveInHierarchy = false;
    bool _isSceneRoot = false;
    bool _isKeptAcrossScenes = false;
    bool _isDying = false;
    /// Whose listeners `TransformChanged` leaves out, while `SetLocalPoseFrom` writes.
    const Mortal* _transformWriter = nullptr;
};

template <class T>
T* SceneObject::GetComponent() const {
    if (T* self = dynamic_cast<T*>(&_self))
        return self;
    for (Component* component : _components) {
        if (T* match = dynamic_cast<T*>(Upcast(component)))
            return match;
    }
    return nullptr;
}

template <class T>
T& SceneObject::Require() const {
    T* component = GetComponent<T>();
    if (!component)
        ThrowMissingComponent(typeid(T));
    return *component;
}

template <class T>
void SceneObject::CollectComponents(std::vector<T*>& found) const {
    if (T* self = dynamic_cast<T*>(&_self))
        found.push_back(self);
    for (Component* component : _components) {
        if (T* match = dynamic_cast<T*>(Upcast(component)))
            found.push_back(match);
    }
}

template <class T>
std::vector<T*> SceneObject::GetComponents() const {
    std::vector<T*> found;
    CollectComponents(found);
    return found;
}

template <class T>
T* SceneObject::GetComponentInParent() const {
    T* own = GetComponent<T>();
    return own || !_parent ? own : _parent->GetComponentInParent<T>();
}

template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
    if (T* own = GetComponent<T>())
        return own;
    for (const SceneObject* child : _children) {
        if (!includeInactive && !child->_isActiveSelf)
            continue;
        if (T* match = child->GetComponentInChildren<T>(includeInactive))
            return match;
    }
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    const auto visit = [&](const auto& self, const SceneObject& object) -> void {
        object.CollectComponents(found);
        for (const SceneObject* child : object._children) {
            if (includeInactive || child->_isActiveSelf)
                self(self, *child);
        }
    };
    visit(visit, *this);
    return found;
}

} // namespace pw
