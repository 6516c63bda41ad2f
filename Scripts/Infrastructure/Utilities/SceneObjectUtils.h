/*
 * Returns the object's component of type `T` and adds one only when the lookup gives null.
 */
#pragma once

#include "Platform/Scene/SceneObject.h"

namespace pw::SceneObjectUtils {

template <class T>
T& GetOrAddComponent(SceneObject& object) {
    T* component = object.GetComponent<T>();
    return component ? *component : object.AddComponent<T>();
}

} // namespace pw::SceneObjectUtils
