#pragma once

#include "Platform/Scene/PoseChain.h"

namespace pw {

/// An object's transform to the world, worked out again only when the object or one of its parents stands otherwise
/// than at the last call, to the bit. Most of a level's nodes never move, and working the transform out takes a sine
/// and a cosine for every parent, every tick.
class WorldTransformMemo {
public:
    /// The same as `object.LocalToWorld()`, to the bit.
    const Affine& Of(const SceneObject& object);

private:
    PoseChain _chain;
    Affine _transform;
};

} // namespace pw
