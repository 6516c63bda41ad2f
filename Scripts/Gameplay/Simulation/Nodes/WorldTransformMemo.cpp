/*
 * Keeps the last transform worked out; a later call may overwrite the returned reference.
 */
#include "Scripts/Gameplay/Simulation/Nodes/WorldTransformMemo.h"

namespace pw {

const Affine& WorldTransformMemo::Of(const SceneObject& object) {
    if (!_chain.IsUnmoved(&object))
        _transform = object.LocalToWorld();
    return _transform;
}

} // namespace pw
