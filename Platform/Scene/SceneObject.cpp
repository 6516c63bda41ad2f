/*
 * Keeps a tree of objects, with their components and transforms, consistent while hooks change it.
 * A new parent or active flag leads to `RefreshActivation`, which settles the state of the subtree
 * before components run their due hooks. Destruction takes the same path, as a dying object counts
 * as inactive, and leaves the deletion to the engine's end of frame. The transform setters here
 * meet in `NotifyTransformChanged`; world values are not stored but worked out through the parents
 * on each call.
 */
#include "Platform/Scene/SceneObject.h"

#include "Platform/Core/Exception.h"
#include "Platform/Scene/Component.h"
#include "Platform/Scene/Engine.h"
#include "Platform/Scene/Scenes.h"

#include <QScopedValueRollback>
#include <cstring>

namespace pw {

SceneObject::~SceneObject() {
    EndLife();
    // Emptied first, so that nobody calls back into an object that is half gone.
    for (SceneObject* child : std::exchange(_children, {})) {
        // With no parent, the child's destructor does not reach back into this object's list.
        child->_parent = nullptr;
        delete child;
    }
    for (Component* component : std::exchange(_components, {}))
        delete component;
    if (_parent)
        std::erase(_parent->_children, this);
}

std::string SceneObject::Name() const {
    return _self.objectName().toStdString();
}

void SceneObject::SetName(std::string_view name) {
    _self.setObjectName(QString::fromUtf8(name.data(), std::ssize(name)));
}

Scene* SceneObject::GetScene() {
    if (_parent)
        return _parent->GetScene();
    return _isSceneRoot ? static_cast<Scene*>(this) : nullptr;
}

void SceneObject::SetParent(SceneObject* parent) {
    if (!parent)
        parent = GetScene();
    // A dormant object without a scene has no root to fall back on, so a null parent throws here.
    // `IsWithin` counts the object itself, which rules out cycles of any length.
    if (!parent || parent->IsWithin(*this))
        throw InvalidOperationException("'" + Name() + "' cannot be moved there.");
    if (!IsAlive())
        return;
    Detach();
    _parent = parent;
    _parent->_children.push_back(this);
    _self.setParent(&parent->_self);
    OnParentChanged();
    parent->OnChildrenChanged();
    RefreshActivation();
}

void SceneObject::Detach() {
    if (SceneObject* parent = std::exchange(_parent, nullptr)) {
        std::erase(parent->_children, this);
        parent->OnChildrenChanged();
    }
}

int SceneObject::SiblingIndex() const {
    return _parent ? static_cast<int>(std::ranges::find(_parent->_children, this) - _parent->_children.begin()) : 0;
}

void SceneObject::SetSiblingIndex(int index) {
    if (!_parent)
        return;
    auto& siblings = _parent->_children;
    // Taken out first, so `index` counts among the others: in [A, B, C], moving A to 1 gives [B,
    // A, C], and moving it to 9 is clamped to 2, the end.
    std::erase(siblings, this);
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
    _parent->OnChildrenChanged();
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

SceneObject* SceneObject::FindChild(std::string_view name) const {
    const auto child = std::ranges::find(_children, name, &SceneObject::Name);
    return child != _children.end() ? *child : nullptr;
}

SceneObject* SceneObject::FindDescendant(std::string_view name) const {
    for (SceneObject* child : _children) {
        // Depth first: a match deep under the first child wins over a direct child that comes
        // later.
        if (SceneObject* match = child->Name() == name ? child : child->FindDescendant(name))
            return match;
    }
    return nullptr;
}

void SceneObject::SetActive(bool isActive) {
    // Under an inactive parent only the object's own flag changes, and no hook becomes due.
    if (std::exchange(_isActiveSelf, isActive) != isActive)
        RefreshActivation();
}

// The whole subtree changes before the first hook runs, so that hooks see a consistent hierarchy.
void SceneObject::RefreshActivation() {
    // Held as `Ref`s, since a hook may destroy a component that is still waiting in the list.
    std::vector<Ref<Component>> affected;
    PropagateActivation(affected);
    for (const Ref<Component>& component : affected) {
        if (component)
            component->RunDueHooks();
    }
}

void SceneObject::PropagateActivation(std::vector<Ref<Component>>& affected) {
    // Reads the parent's finished state, so parents must be updated before their children. A
    // dormant object has neither a parent nor the root flag, which keeps all below it inactive.
    const bool isActive = _isActiveSelf && !_isDying && (_parent ? _parent->_isActiveInHierarchy : _isSceneRoot);
    // Descendants depend on this object only through this value, so when it stays the same the
    // walk can stop.
    if (std::exchange(_isActiveInHierarchy, isActive) == isActive)
        return;
    Scenes::NoteChange();
    OnActiveInHierarchyChanged();
    affected.insert(affected.end(), _components.begin(), _components.end());
    for (SceneObject* child : _children)
        child->PropagateActivation(affected);
}

void SceneObject::KeepAcrossScenes() {
    // `Scenes::Unload` looks for the flag on the scene's direct children alone, so a deeper object
    // has to move up.
    if (_parent && !_parent->_isSceneRoot)
        SetParent(nullptr);
    _isKeptAcrossScenes = true;
}

void SceneObject::Destroy() {
    // The `Ref` is empty by then if something else destroyed the object earlier in the frame.
    Engine::AtEndOfFrame([object = Ref(this)] {
        if (object)
            object->DestroyImmediate();
    });
}

void SceneObject::DestroyImmediate() {
    if (std::exchange(_isDying, true))
        return;
    // `_isDying` is already set, so this deactivates the subtree, and those hooks run before any
    // `OnDestroyed`.
    RefreshActivation();

    std::vector<SceneObject*> objects;
    // Gathered after the deactivation hooks, which may themselves have changed the hierarchy.
    CollectSubtree(objects);
    std::vector<Component*> components;
    for (SceneObject* object : objects) {
        // Marks descendants too, so a call to `DestroyImmediate` on one from an `OnDestroyed` hook
        // does nothing.
        object->_isDying = true;
        components.insert(components.end(), object->_components.begin(), object->_components.end());
    }
    // Everything stays reachable until the last `OnDestroyed` has run.
    for (Component* component : components)
        component->RunDestroyedHook();
    for (Component* component : components)
        component->EndLife();
    for (SceneObject* object : objects)
        object->EndLife();

    // Only the top object leaves its parent; the children stay attached, and its destructor
    // deletes them.
    Detach();
    OnParentChanged();
    Engine::DeleteAtEndOfFrame(_self);
}

void SceneObject::CollectSubtree(std::vector<SceneObject*>& objects) {
    objects.push_back(this);
    for (SceneObject* child : _children)
        child->CollectSubtree(objects);
}

bool SceneObject::Adopt(QObject& entry) {
    if (auto* component = qobject_cast<Component*>(&entry))
        Attach(*component);
    else if (auto* child = dynamic_cast<SceneObject*>(&entry))
        child->SetParent(this);
    else
        return false;
    return true;
}

void SceneObject::Attach(Component& component) {
    component._object = this;
    component.setParent(&_self);
    _components.push_back(&component);
    Scenes::NoteChange();
    component.RunDueHooks();
}

QObject* SceneObject::Upcast(Component* component) {
    // The header only declares `Component`, so its templates cannot convert one to `QObject` for
    // their casts; here the type is complete.
    return component;
}

void SceneObject::ThrowMissingComponent(const std::type_info& type) const {
    throw MissingReferenceException("'" + Name() + "' has no " + TypeName(type) + ".");
}

void SceneObject::SetLocalPosition(Vec2 position) {
    _localPosition = position;
    NotifyTransformChanged();
}

void SceneObject::SetLocalRotation(float degrees) {
    _localRotation = degrees;
    NotifyTransformChanged();
}

void SceneObject::SetLocalScale(Vec2 scale) {
    _localScale = scale;
    NotifyTransformChanged();
}

void SceneObject::SetLocalPoseFrom(const Mortal& writer, Vec2 position, float degrees) {
    // Restores the previous writer on every way out, even if a listener throws.
    const QScopedValueRollback writing(_transformWriter, &writer);
    const Vec2 present = LocalPosition();
    // Bits, not numbers: 0 over -0 is written, while an identical NaN is not.
    if (std::memcmp(&position, &present, sizeof position) != 0)
        SetLocalPosition(position);
    if (std::memcmp(&degrees, &_localRotation, sizeof degrees) != 0)
        SetLocalRotation(degrees);
}

void SceneObject::NotifyTransformChanged() {
    // Counted before anyone is told, so a listener that reads `PoseSerial` sees the new value.
    ++_poseSerial;
    OnTransformChanged();
    TransformChanged.RaiseForOthers(_transformWriter);
}

Affine SceneObject::LocalToWorld() const {
    const Affine local = Affine::From(LocalPosition(), _localRotation, _localScale);
    return _parent ? _parent->LocalToWorld() * local : local;
}

Vec2 SceneObject::Position() const {
    return _parent ? _parent->TransformPoint(LocalPosition()) : LocalPosition();
}

void SceneObject::SetPosition(Vec2 position) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

float SceneObject::Rotation() const {
    return _parent ? _parent->Rotation() + _localRotation : _localRotation;
}

void SceneObject::SetRotation(float degrees) {
    // Under a parent at 90 degrees, a world rotation of 30 is stored as -60; angles are not
    // wrapped.
    SetLocalRotation(_parent ? degrees - _parent->Rotation() : degrees);
}

Vec2 SceneObject::WorldScale() const {
    // Scales multiply up the chain and ignore rotation, so under a rotated, unevenly scaled parent
    // this can differ from what `LocalToWorld` does to a shape.
    return _parent ? _parent->WorldScale() * _localScale : _localScale;
}

} // namespace pw
