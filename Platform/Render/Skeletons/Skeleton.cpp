/*
 * Turns a skin's pictures into slots, and the slots and a pose into one mesh of quads. Changing
 * the skin, a tint or the pose only stores the new state and raises the revision. The mesh is
 * built when it is next asked for, and then only if the revision has moved since the last build.
 * Slots refer to bones by index, so a pose must hold one entry for each bone of the data.
 */
#include "Platform/Render/Skeletons/Skeleton.h"

#include "Platform/Core/Exception.h"
#include "Platform/Render/Skeletons/SkinAtlas.h"

namespace pw {

namespace {

struct PlacedBone {
    /// From its pivot to the figure's space.
    Affine Place;
    float Alpha = 1;
    Vec2 Pivot;
};

} // namespace

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : _data(std::move(data)) {
    SetToSetupPose();
}

void Skeleton::SetSkin(const Skin& skin) {
    auto atlas = SkinAtlas::Of(skin.Pictures);
    const auto boneOf = [this](const SkinAtlas::Attachment& attachment) {
        // "wing-tip" belongs to bone "wing". Without a hyphen the whole name is the bone's.
        return _data->FindBone(std::string_view(attachment.Name).substr(0, attachment.Name.find('-')));
    };
    // All pictures are checked before any member changes, so a throw leaves the old skin whole. A
    // name that matches no bone gives an empty optional, which equals no layer and so throws here
    // too.
    for (const auto& attachment : atlas->Attachments()) {
        if (std::ranges::find(_data->Layers, boneOf(attachment)) == _data->Layers.end()) {
            throw Exception(fmt::format("The slot '{0}' of the skin '{1}' is on no layer of {2}.", attachment.Name,
                                        skin.Name, _data->Name));
        }
    }

    _slots.clear();
    for (const size_t layer : _data->Layers) {
        // A repeating bone takes the slots named after its source, and measures them from the
        // source's pivot, round which they were drawn. With that pivot at (10, 20), a corner at
        // (8, 15) becomes (-2, -5).
        const size_t source = _data->Bones[layer].Source;
        const Vec2 pivot = _data->Bones[source].Pivot;
        for (const auto& attachment : atlas->Attachments()) {
            if (boneOf(attachment) != source)
                continue;
            const Rect area{attachment.Area.Min - pivot, attachment.Area.Max - pivot};
            _slots.push_back({.Name = attachment.Name, .Bone = layer, .Area = area, .Uv = atlas->UvOf(attachment)});
        }
    }
    _skin = skin;
    _atlas = std::move(atlas);
    ++_revision;
}

void Skeleton::SetSkin(std::string_view name) {
    const Skin* skin = _data->FindSkin(name);
    if (!skin)
        throw MissingReferenceException(fmt::format("{0} has no skin '{1}'.", _data->Name, name));
    SetSkin(*skin);
}

void Skeleton::SetTint(size_t slot, std::optional<Color> tint) {
    _slots.at(slot).Tint = tint;
    ++_revision;
}

void Skeleton::SetPose(std::span<const BonePose> pose) {
    _pose.assign(pose.begin(), pose.end());
    ++_revision;
}

void Skeleton::SetToSetupPose() {
    _pose.clear();
    for (const BoneData& bone : _data->Bones)
        _pose.push_back(bone.Setup);
    ++_revision;
}

std::shared_ptr<Texture> Skeleton::Atlas() const {
    return _atlas;
}

const Mesh& Skeleton::PosedMesh() const {
    // The first call always builds, as the mesh's revision starts at 0 and the skeleton's at 1.
    if (std::exchange(_meshRevision, _revision) != _revision)
        BuildMesh();
    return _mesh;
}

void Skeleton::BuildMesh() const {
    using enum BonePose::Channel;
    // Parent of the bones that have none. Its flipped y axis turns the pictures' y down into y up,
    // once, and all bones inherit it.
    static constexpr PlacedBone Upright{.Place = {.YAxis = {0, -1}}};
    // Kept between calls for its memory. One buffer serves all skeletons, so two builds must not
    // overlap.
    static std::vector<PlacedBone> placed;

    placed.resize(_pose.size());
    for (size_t i = 0; i < _pose.size(); ++i) {
        const BoneData& bone = _data->Bones[i];
        // A parent has a lower index than its child, so it has been placed earlier in this same
        // pass.
        const PlacedBone& parent = bone.Parent ? placed[*bone.Parent] : Upright;
        const auto& values = _pose[i].Values;
        // Pivots are all in the pictures' space, so their difference is the bone's place on its
        // parent: (10, 30) on (10, 50) gives (0, -20), and a pose X of 3 makes it (3, -20).
        Vec2 position = bone.Pivot - parent.Pivot + Vec2(values[X], values[Y]);
        if (const auto shift = _skin.BoneShifts.find(i); shift != _skin.BoneShifts.end())
            position += shift->second;
        // Alpha multiplies down the chain: a bone at 0.5 on a parent at 0.5 shows at 0.25.
        placed[i] = {parent.Place * Affine::From(position, values[Rotation], {values[ScaleX], values[ScaleY]}),
                     parent.Alpha * Clamp01(values[Alpha]), bone.Pivot};
    }

    _mesh.Clear();
    for (const Slot& slot : _slots) {
        const PlacedBone& bone = placed[slot.Bone];
        // Unseen slots add no quad, so quads and slots do not match by index.
        if (bone.Alpha <= 0)
            continue;
        const Color color = slot.Tint.value_or(Color::White()) * Color(1, 1, 1, bone.Alpha);
        // The same share picks the point in the area and in the atlas. The last value tells a
        // white tint from no tint, as both give the same colour.
        const auto corner = [&](Vec2 share) {
            return Vertex{bone.Place.Point(slot.Area.Min + slot.Area.Size() * share),
                          slot.Uv.Min + slot.Uv.Size() * share,
                          color,
                          {slot.Tint ? 1.f : 0.f, 0}};
        };
        _mesh.AddQuad(corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1}));
    }
}

} // namespace pw
