#pragma once

#include "Platform/Render/Drawing/Mesh.h"
#include "Platform/Render/Skeletons/SkeletonData.h"

namespace pw {

class SkinAtlas;
class Texture;

/// One figure: its bones in a pose, and the slots of the skin that it wears.
class Skeleton {
public:
    /// One picture on one bone. Its name is the bone's, with anything after a hyphen.
    struct Slot {
        std::string Name;
        size_t Bone = 0;
        /// From the bone's pivot.
        Rect Area;
        Rect Uv;
        /// With a tint, the picture's greys are a ramp: black is ink, #999 the tint in shade, #ccc the tint itself,
        /// and white stays white. Without, it keeps its own colours.
        std::optional<Color> Tint;
    };

    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    const SkeletonData& Data() const { return *_data; }

    /// Replaces all slots, untinted. Throws, and keeps the old skin, if a picture is missing or fits no layer.
    void SetSkin(const Skin& skin);
    /// Throws for an unknown name too.
    void SetSkin(std::string_view name);
    const std::string& SkinName() const { return _skin.Name; }

    /// From back to front.
    std::span<const Slot> Slots() const { return _slots; }
    void SetTint(size_t slot, std::optional<Color> tint);

    /// One for each bone.
    std::span<const BonePose> Pose() const { return _pose; }
    void SetPose(std::span<const BonePose> pose);
    void SetToSetupPose();

    /// The figure as it stands, y up, in the pictures' units. `Extra.X` is 1 on tinted slots.
    const Mesh& PosedMesh() const;
    std::shared_ptr<Texture> Atlas() const;
    /// Goes up whenever the mesh changes.
    uint64_t Revision() const { return _revision; }

private:
    void BuildMesh() const;

    std::shared_ptr<const SkeletonData> _data;
    Skin _skin;
    std::shared_ptr<SkinAtlas> _atlas;
    std::vector<Slot> _slots;
    std::vector<BonePose> _pose;
    uint64_t _revision = 1;

    mutable Mesh _mesh;
    mutable uint64_t _meshRevision = 0;
};

} // namespace pw
