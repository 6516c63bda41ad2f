/*
 * Turns a template's name into its asset key for the QML loader, and hands what is created to the
 * scene tree. A missing file is only logged when the name is set from a `QString`.
 */
#include "Platform/Scene/Template.h"

#include "Platform/Assets/Assets.h"
#include "Platform/Assets/Qml.h"
#include "Platform/Core/Log.h"
#include "Platform/Scene/Scenes.h"

namespace pw {

Template::Template(const QString& name) : _name(name.toStdString()) {
    if (IsSet() && !Exists())
        Log::Error("There is no template '{}'.", _name);
}

bool Template::Exists() const {
    return Assets::Exists(Key());
}

void Template::Compile() const {
    Qml::Compile(Key());
}

std::unique_ptr<SceneObject> Template::Create() const {
    return Qml::Create<SceneObject>(Key());
}

SceneObject& Instantiate(std::unique_ptr<SceneObject> object, SceneObject* parent) {
    // The parent takes ownership; without one, it is the scene active at this moment.
    return (parent ? *parent : Scenes::Active()).AddChild(std::move(object));
}

SceneObject& Instantiate(const Template& source, SceneObject* parent) {
    return Instantiate(source.Create(), parent);
}

} // namespace pw
