#pragma once

#include "Platform/Scene/SceneObject.h"

namespace pw::TransformExtensions {

inline void DestroyAllChildren(const SceneObject& transform) {
    for (auto child = transform.Children().rbegin(); child != transform.Children().rend(); ++child)
        (*child)->Destroy();
}

/// Mind the flag: when it is set, the inactive children are the ones left out.
inline std::vector<SceneObject*> GetChildren(const SceneObject& transform, bool includeInactive) {
    std::vector<SceneObject*> children = transform.Children();
    if (includeInactive)
        std::erase_if(children, [](const SceneObject* child) { return !child->IsActiveSelf(); });
    return children;
}

} // namespace pw::TransformExtensions
