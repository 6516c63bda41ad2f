#pragma once

#include "Platform/Core/Math.h"
#include "Platform/Tween/Ease.h"

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace pw {

/// How far a bone is from where its pictures were drawn. As in the pictures, y runs down and angles clockwise.
struct BonePose {
    enum Channel { X, Y, Rotation, ScaleX, ScaleY, Alpha, ChannelCount };

    std::array<float, ChannelCount> Values{0, 0, 0, 1, 1, 1};
};

struct BoneData {
    std::string Name;
    /// Always an earlier bone.
    std::optional<size_t> Parent;
    /// In the pictures' space.
    Vec2 Pivot;
    BonePose Setup;
    /// The bone whose slots it carries: itself, unless it repeats another's, as a far wing does.
    size_t Source = 0;
};

/// One channel of one bone over time: keys, or else a sine wave.
struct BoneTimeline {
    struct Key {
        float Time = 0;
        float Value = 0;
        /// Of the way from the key before.
        EaseCurve Curve;
    };

    struct Wave {
        float Middle = 0;
        float Amplitude = 0;
        float Period = 1;
        /// In periods.
        float Lag = 0;
    };

    size_t Bone = 0;
    BonePose::Channel Channel = BonePose::X;
    std::vector<Key> Keys;
    Wave Swing;

    float ValueAt(float time) const;
};

struct SkeletonClip {
    struct TimedEvent {
        float Time = 0;
        std::string Name;
    };

    std::string Name;
    float Duration = 0;
    std::vector<BoneTimeline> Timelines;
    /// In order of time.
    std::vector<TimedEvent> Events;
};

/// A look for a skeleton, or a share of one.
struct Skin {
    std::string Name;
    /// Asset keys of SVGs. Each child of a picture's root that has an id is a slot, and replaces an earlier slot of
    /// that name.
    std::vector<std::string> Pictures;
    /// Moves bones, and all that they carry, to suit the pictures.
    std::map<size_t, Vec2> BoneShifts;

    void Add(const Skin& other);
};

/// What a ".skeleton" file holds; docs/skeletons.md describes the format.
struct SkeletonData {
    std::string Name;
    std::vector<BoneData> Bones;
    /// The bones that carry slots, from back to front.
    std::vector<size_t> Layers;
    std::vector<Skin> Skins;
    std::vector<SkeletonClip> Clips;
    /// How long one clip takes to blend into the next, in seconds.
    float MixDuration = 0.1f;

    /// By asset key; shared while anything uses it.
    static std::shared_ptr<const SkeletonData> Load(const std::string& key);
    /// Pictures are looked for beside `key`. Throws, naming the line, for what it cannot read.
    static SkeletonData Parse(const std::string& key, std::string_view text);

    std::optional<size_t> FindBone(std::string_view name) const;
    const Skin* FindSkin(std::string_view name) const;
    const SkeletonClip* FindClip(std::string_view name) const;
};

} // namespace pw
