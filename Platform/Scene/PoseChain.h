#pragma once

#include "Platform/Scene/SceneObject.h"

#include <cstring>
#include <vector>

namespace pw {

/// The poses of an object and of each object above it, from the nearest up, as they stood at the last look: what is
/// worked out from them holds, to the bit, while they stand. Most of a level's objects never move, and a transform
/// through the parents takes a sine and a cosine for each. Inline, so that it runs as fast as the code that asks.
class PoseChain {
public:
    /// Whether `first` and every object above it stand as they did at the last call, to the bit (`nullptr` is an empty
    /// chain); remembers them as they stand now.
    bool IsUnmoved(const SceneObject* first) {
        static_assert(sizeof(Pose) == sizeof(void*) + 6 * sizeof(float));
        std::size_t depth = 0;
        bool isUnmoved = true;
        for (const SceneObject* link = first; link; link = link->Parent(), ++depth) {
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
        return isUnmoved;
    }

private:
    struct Pose {
        const SceneObject* Object;
        Vec2 Position, Scale;
        float Rotation;
        /// Compared byte for byte, so that no padding is left undefined.
        float Unused = 0;
    };

    std::vector<Pose> _chain;
};

} // namespace pw
