#pragma once

#include "Platform/Scene/Template.h"

#include <string>

namespace pw {

class SkimmoCupSound;
class SkimmoSkeletonSkin;
class SkimmoTrail;

/// A course's music, by asset key. A course without any plays the gameplay track.
struct AssetReferenceSkimmoMusic {
    std::string Key;

    bool HasValue() const { return !Key.empty(); }
};

/// Names a template whose root carries a T. Only the code that instantiates it needs to know T.
template <class T>
struct ComponentReference {
    Template Source;

    bool HasValue() const { return Source.IsSet(); }

    /// The new object's T; destroying that object releases it. Throws for a missing template or one without a T.
    T& Instantiate(SceneObject* parent = nullptr) const { return pw::Instantiate<T>(Source, parent); }

    /// Whether the template exists and carries a T.
    bool ValidateAsset() const { return Source.Exists() && Source.Create()->template GetComponent<T>(); }
};

using AssetReferenceSkimmoCupSound = ComponentReference<SkimmoCupSound>;
using AssetReferenceSkimmoSkeletonSkin = ComponentReference<SkimmoSkeletonSkin>;
using AssetReferenceSkimmoTrail = ComponentReference<SkimmoTrail>;

} // namespace pw
