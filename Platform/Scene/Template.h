#pragma once

#include "Platform/Scene/SceneObject.h"

#include <QString>

namespace pw {

/// Names an object written in QML: "Hud/FlapCounter" is Assets/Templates/Hud/FlapCounter.qml.
/// As the field behind a `QString` property it logs an error when it is set to a file that does not exist.
class Template {
public:
    Template() = default;
    Template(std::string name) : _name(std::move(name)) {}
    Template(const char* name) : _name(name) {}
    Template(const QString& name);
    operator QString() const { return QString::fromStdString(_name); }

    const std::string& Name() const { return _name; }
    bool IsSet() const { return !_name.empty(); }
    bool Exists() const;

    /// Parses the file now, so that creating it later is quick. Throws `QmlException`.
    void Compile() const;
    /// A dormant copy, to be adjusted before its hooks run. Throws `QmlException`.
    std::unique_ptr<SceneObject> Create() const;

    bool operator==(const Template&) const = default;
    template <std::same_as<QString> Text>
    bool operator==(const Text& name) const {
        return QString(*this) == name;
    }

private:
    std::string Key() const { return "Templates/" + _name + ".qml"; }

    std::string _name;
};

/// Puts the object under `parent`, or else at the root of the active scene. Its creation hooks run at once.
SceneObject& Instantiate(std::unique_ptr<SceneObject> object, SceneObject* parent = nullptr);
SceneObject& Instantiate(const Template& source, SceneObject* parent = nullptr);

/// The same, returning the T on the new object's root.
template <class T>
T& Instantiate(const Template& source, SceneObject* parent = nullptr) {
    std::unique_ptr<SceneObject> object = source.Create();
    T& component = object->Require<T>();
    Instantiate(std::move(object), parent);
    return component;
}

} // namespace pw
