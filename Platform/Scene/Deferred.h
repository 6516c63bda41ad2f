#pragma once

#include "Platform/Scene/WorldObject.h"

class QQmlComponent;

namespace pw {

/// A part of a scene file that is made after the rest of the file, and then takes this object's place. A scene loaded
/// in the background (`Scenes::LoadAsync`) makes each of its parts in a frame of its own, so that no frame makes the
/// whole file:
///
///     Deferred { ShopPage { tabButton: shopTab.button } }
///
/// The part sees the ids of the rest of the file; the file sees none of the part's. Its canvases stack above those made
/// before it, as an instantiated template's do, so parts come after everything else among their siblings.
class Deferred : public WorldObject {
    Q_OBJECT
    Q_CLASSINFO("DefaultProperty", "part")
    Q_PROPERTY(QQmlComponent* part MEMBER _part REQUIRED)

public:
    /// The first part still to be made in a dormant object, parents before children. None once all are made.
    static Deferred* Next(SceneObject& root);
    /// Makes every part of a dormant object now. Throws `QmlException`.
    static void MakeAll(SceneObject& root);

    /// Makes the part in this object's place, and destroys this one. Throws `QmlException`, and then nothing has
    /// changed.
    SceneObject& Make();

protected:
    void OnActiveInHierarchyChanged() override;

private:
    QQmlComponent* _part = nullptr;
};

} // namespace pw
