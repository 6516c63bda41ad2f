#pragma once

#include "Platform/Core/Event.h"
#include "Platform/Render/Skeletons/SkeletonData.h"

#include <deque>

namespace pw {

class Skeleton;

struct PlayOptions {
    bool Loops = false;
    /// Seconds of blending from the pose that the track last showed; the skeleton's own figure unless given.
    std::optional<float> MixDuration;
    /// How far into the clip it starts, in seconds.
    float StartTime = 0;
};

/// Plays a skeleton's clips on numbered tracks. What each track does to the set-up pose is added up, so a tap on
/// track 1 rides on the idling of track 0. A clip that does not loop holds its last pose. Unknown clips throw.
class SkeletonAnimator {
public:
    /// The track, and the name of a timed event that its clip has reached.
    Event<int, std::string> EventReached;
    /// The track, and the name of a clip that has played to its end, or round once more.
    Event<int, std::string> Completed;

    explicit SkeletonAnimator(std::shared_ptr<const SkeletonData> data) : _data(std::move(data)) {}

    /// Starts at once, and drops the track's queue.
    void Play(int track, std::string_view clip, PlayOptions options = {});
    /// Starts when the clips before it have ended. A loop has no end to wait for, and gives way at once.
    void Queue(int track, std::string_view clip, PlayOptions options = {});
    /// Queues a return to the set-up pose, which leaves the track empty.
    void QueueEmpty(int track, float mixDuration = 0);
    void ClearTrack(int track);
    void ClearTracks();

    /// Empty if the track plays nothing.
    std::string_view CurrentClip(int track) const;

    /// Moves all tracks on, then raises what they passed.
    void Advance(float seconds);
    void Apply(Skeleton& skeleton);

    /// In seconds; 0 poses at the very time. Otherwise a clip is posed only at whole steps of it, fitted so that each
    /// round of a clip holds a whole number of them: a loop then shows the same few poses, bit for bit, every round.
    /// The clips' times and events are not rounded.
    float PoseStep = 0;

private:
    struct Entry {
        /// Null for the set-up pose.
        const SkeletonClip* Clip = nullptr;
        PlayOptions Options;
    };

    struct Track {
        Entry Current;
        std::deque<Entry> Waiting;
        /// In the current clip.
        float Time = 0;
        /// Since the current clip started.
        float Age = 0;
        /// What the track showed last, and what it had shown when the current clip started. Empty is the set-up pose.
        std::vector<BonePose> Shown;
        std::vector<BonePose> MixFrom;

        bool HasEnded() const { return !Current.Clip || (!Current.Options.Loops && Time >= Current.Clip->Duration); }
        void Start(Entry entry);
    };

    struct Notice {
        Event<int, std::string>* Kind;
        int TrackNumber;
        std::string Name;
    };

    Entry EntryFor(std::string_view clip, PlayOptions options) const;
    void Enqueue(int track, Entry entry);
    void AdvanceTrack(int number, Track& track, float seconds, std::vector<Notice>& notices);
    void Sample(Track& track) const;
    float PosedTime(const Track& track) const;

    std::shared_ptr<const SkeletonData> _data;
    std::map<int, Track> _tracks;
    std::vector<BonePose> _sum;
};

} // namespace pw
