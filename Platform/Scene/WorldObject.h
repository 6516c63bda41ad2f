#pragma once

#include "Platform/Scene/SceneObject.h"

namespace pw {

/// A scene object that is not on the screen: a piece of the level, a bird, a manager, a state.
/// In QML, the components and children are written inside it.
class WorldObject : public QObject, public SceneObject {
    Q_OBJECT
    Q_CLASSINFO("DefaultProperty", "content")
    Q_PROPERTY(QQmlListProperty<QObject> content READ Content)
    Q_PROPERTY(bool active READ IsActiveSelf WRITE SetActive)
    Q_PROPERTY(QPointF position READ LocalPosition WRITE SetLocalPosition)
    Q_PROPERTY(float rotation READ LocalRotation WRITE SetLocalRotation)
    Q_PROPERTY(QPointF scale READ LocalScale WRITE SetLocalScale)

public:
    /// A dormant object; hand it to `Instantiate` or `AddChild` once it is put together.
    explicit WorldObject(std::string_view name = {});

    /// An empty object under `parent`, or else at the root of the active scene.
    static WorldObject& Create(std::string_view name, SceneObject* parent = nullptr);

private:
    QQmlListProperty<QObject> Content();
};

} // namespace pw
