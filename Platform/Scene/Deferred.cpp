/*
 * Swaps a `Deferred` placeholder for the object that its QML component creates. `Next` finds a
 * placeholder, `Make` replaces it, and `MakeAll` repeats the two until none is left;
 * `Scenes::LoadAsync` alternates them itself, a frame apart.
 */
#include "Platform/Scene/Deferred.h"

#include "Platform/Assets/Qml.h"
#include "Platform/Core/Log.h"

#include <QQmlComponent>

namespace pw {

PW_QML_TYPE(Deferred)

Deferred* Deferred::Next(SceneObject& root) {
    return root.GetComponentInChildren<Deferred>(true);
}

void Deferred::MakeAll(SceneObject& root) {
    // The search starts again from the root each time, so parts nested in one just made are found
    // too.
    while (Deferred* part = Next(root))
        part->Make();
}

SceneObject& Deferred::Make() {
    const int index = SiblingIndex();
    if (!Parent())
        throw QmlException("A part made later needs an object to stand in.");
    const std::vector<SceneObject*>& siblings = Parent()->Children();
    if (std::any_of(siblings.begin() + index, siblings.end(),
                    [](const SceneObject* sibling) { return !dynamic_cast<const Deferred*>(sibling); }))
        throw QmlException("A part made later must come after its other siblings, as its canvases stack above theirs.");
    // In the context that the file declared it in, where the rest of the file's ids are.
    std::unique_ptr<QObject> made(_part->create(_part->creationContext()));
    if (!made)
        throw QmlException(_part->errorString().trimmed().toStdString());
    if (!dynamic_cast<SceneObject*>(made.get()))
        throw QmlException("A part made later must be a scene object.");
    SceneObject* object = dynamic_cast<SceneObject*>(made.release());
    object->SetParent(Parent());
    // With siblings [A, this, D], the new object is appended, then moves to index 1 and pushes
    // this one to 2; destroying this one leaves [A, new, D].
    object->SetSiblingIndex(index);
    DestroyImmediate();
    return *object;
}

void Deferred::OnActiveInHierarchyChanged() {
    if (IsActiveInHierarchy())
        Log::Error("A part of '{}' was never made: only a scene's file makes its parts.",
                   Parent() ? Parent()->Name() : "");
}

} // namespace pw

#include "moc_Deferred.cpp"
