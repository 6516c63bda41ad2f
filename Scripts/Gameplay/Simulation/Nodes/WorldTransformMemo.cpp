#include "Scripts/Gameplay/Simulation/Nodes/WorldTransformMemo.h"

#include <cstring>

namespace pw {

const Affine& WorldTransformMemo::Of(const SceneObject& object) {
    static_assert(sizeof(Pose) == sizeof(void*) + 6 * sizeof(float));
    std::size_t depth = 0;
    bool isUnmoved = true;
    for (const SceneObject* link = &object; link; link = link->Parent(), ++depth) {
        const Pose pose{link, link->LocalPosition(), link->LocalScale(), link->LocalRotation()};
        // By bits: -0 and 0 are equal as numbers but may lead to other bits.
        if (depth < _chain.size() && std::memcmp(&_chain[depth], &pose, sizeof pose) == 0)
            continue;
        isUnmoved = false;
        if (depth == _chain.size())
            _chain.push_back(pose);
        else
            _chain[depth] = pose;
    }
    if (depth != _chain.size()) {
        _chain.resize(depth);
        isUnmoved = false;
    }
    if (!isUnmoved)
        _transform = object.LocalToWorld();
    return _transform;
}

} // namespace pw
