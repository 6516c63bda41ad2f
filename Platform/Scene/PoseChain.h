#pragma once

#include "Platform/Scene/SceneObject.h"

#include <bit>
#include <cstdint>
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
        std::size_t depth = 0;
        bool isUnmoved = true;
        for (const SceneObject* link = first; link; link = link->Parent(), ++depth) {
            if (depth < _chain.size() && _chain[depth].Stands(*link))
                continue;
            isUnmoved = false;
            if (depth == _chain.size())
                _chain.push_back(Pose::Of(*link));
            else
                _chain[depth] = Pose::Of(*link);
        }
        if (depth != _chain.size()) {
            _chain.resize(depth);
            isUnmoved = false;
        }
        return isUnmoved;
    }

private:
    /// An object whose pose is its own stands while its count of changes does, which is read beside its parent, in
    /// one place in memory. Any other is compared by its pose, held as bits: -0 and 0 are equal as numbers but may lead
    /// to other bits. Compared a field at a time, straight from the registers that the getters fill: a pose put
    /// together in memory and compared as bytes was read back before its parts had all been written, which stalled the
    /// processor at every link.
    struct Pose {
        const SceneObject* Object;
        std::uint32_t Serial;
        std::uint32_t Rotation;
        std::uint64_t Position, Scale;

        static Pose Of(const SceneObject& object) {
            static_assert(sizeof(Vec2) == sizeof(std::uint64_t));
            return {&object, object.PoseSerial(), std::bit_cast<std::uint32_t>(object.LocalRotation()),
                    std::bit_cast<std::uint64_t>(object.LocalPosition()),
                    std::bit_cast<std::uint64_t>(object.LocalScale())};
        }

        bool Stands(const SceneObject& object) const {
            if (Object != &object)
                return false;
            if (object.IsPoseOwn())
                return Serial == object.PoseSerial();
            // The differing bits of all three at once, with no branch between them.
            return ((Position ^ std::bit_cast<std::uint64_t>(object.LocalPosition())) |
                    (Scale ^ std::bit_cast<std::uint64_t>(object.LocalScale())) |
                    (Rotation ^ std::bit_cast<std::uint32_t>(object.LocalRotation()))) == 0;
        }
    };

    std::vector<Pose> _chain;
};

} // namespace pw
