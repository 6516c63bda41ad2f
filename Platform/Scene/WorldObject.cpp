/*
 * Builds world objects from code or from QML, where each entry written inside one goes to `Adopt`.
 */
#include "Platform/Scene/WorldObject.h"

#include "Platform/Assets/Qml.h"
#include "Platform/Scene/Template.h"

namespace pw {

PW_QML_TYPE(WorldObject)

WorldObject::WorldObject(std::string_view name) : SceneObject(static_cast<QObject&>(*this), true) {
    SetName(name);
}

WorldObject& WorldObject::Create(std::string_view name, SceneObject* parent) {
    return static_cast<WorldObject&>(Instantiate(std::make_unique<WorldObject>(name), parent));
}

QQmlListProperty<QObject> WorldObject::Content() {
    const auto append = [](QQmlListProperty<QObject>* list, QObject* entry) {
        static_cast<WorldObject*>(list->object)->Adopt(*entry);
    };
    // Only appending is offered. The null functions are those for counting, reading and clearing,
    // so the list can be filled but not read back.
    return {this, nullptr, append, nullptr, nullptr, nullptr};
}

} // namespace pw

#include "moc_WorldObject.cpp"
