/*
 * Keeps a clock for each track, and turns the tracks' clips into one pose. `Advance` moves the
 * clocks, starts waiting clips and gathers notices, but poses nothing. `Apply` samples each track
 * at its clock, adds up the differences from the set-up pose and hands the sum to the skeleton. A
 * clip that starts blends from the pose of the last `Apply`, so the two are meant to be called in
 * turn.
 */
#include "Platform/Render/Skeletons/SkeletonAnimator.h"

#include "Platform/Core/Exception.h"
#include "Platform/Render/Skeletons/Skeleton.h"

namespace pw {

namespace {

void ResetPose(std::vector<BonePose>& pose, const SkeletonData& data) {
    pose.resize(data.Bones.size());
    std::ranges::transform(data.Bones, pose.begin(), &BoneData::Setup);
}

} // namespace

void SkeletonAnimator::Track::Start(Entry entry) {
    Current = entry;
    Time = entry.Clip ? Repeat(entry.Options.StartTime, entry.Clip->Duration) : 0;
    Age = 0;
    // This may be a pose halfway through a blend, so a clip that interrupts another goes on from
    // there without a jump.
    MixFrom = Shown;
}

SkeletonAnimator::Entry SkeletonAnimator::EntryFor(std::string_view clip, PlayOptions options) const {
    const SkeletonClip* found = _data->FindClip(clip);
    if (!found)
        throw MissingReferenceException(fmt::format("{0} has no clip '{1}'.", _data->Name, clip));
    return {found, options};
}

void SkeletonAnimator::Play(int track, std::string_view clip, PlayOptions options) {
    // An unknown clip throws before `Start` runs, so the current clip and the queue stay as they
    // were.
    _tracks[track].Start(EntryFor(clip, options));
    _tracks[track].Waiting.clear();
}

void SkeletonAnimator::Queue(int track, std::string_view clip, PlayOptions options) {
    Enqueue(track, EntryFor(clip, options));
}

void SkeletonAnimator::QueueEmpty(int track, float mixDuration) {
    Enqueue(track, {.Options = {.MixDuration = mixDuration}});
}

void SkeletonAnimator::Enqueue(int number, Entry entry) {
    Track& track = _tracks[number];
    // A waiting loop would never let the new entry have its turn, so it is dropped. Only the last
    // entry in the queue can therefore loop. With a hit playing and an idle loop waiting, a queued
    // jump replaces the idle and follows the hit.
    if (!track.Waiting.empty() && track.Waiting.back().Options.Loops)
        track.Waiting.pop_back();
    if (track.Waiting.empty() && (track.HasEnded() || track.Current.Options.Loops))
        track.Start(entry);
    else
        track.Waiting.push_back(entry);
}

// What the track showed is kept, so that a clip started before the next frame can still blend from it.
void SkeletonAnimator::ClearTrack(int track) {
    _tracks[track].Start({.Options = {.MixDuration = 0}});
    _tracks[track].Waiting.clear();
}

void SkeletonAnimator::ClearTracks() {
    _tracks.clear();
}

std::string_view SkeletonAnimator::CurrentClip(int track) const {
    const auto found = _tracks.find(track);
    if (found == _tracks.end() || !found->second.Current.Clip)
        return {};
    return found->second.Current.Clip->Name;
}

void SkeletonAnimator::Advance(float seconds) {
    std::vector<Notice> notices;
    for (auto& [number, track] : _tracks)
        AdvanceTrack(number, track, seconds, notices);
    // Raised only once the loop over the tracks is done, so a handler may play or clear tracks
    // without upsetting it.
    for (const Notice& notice : notices)
        notice.Kind->Raise(notice.TrackNumber, notice.Name);
}

// Spends the seconds in steps that stop at each clip's end, so one long frame can pass several
// rounds or clips. With 0.5 s to spend at 0.75 of a 1 s loop, the first step takes 0.25 and
// completes the round, and the second ends at 0.25 of the next.
void SkeletonAnimator::AdvanceTrack(int number, Track& track, float seconds, std::vector<Notice>& notices) {
    while (true) {
        // Comes before the test for time left, so a clip that ends exactly with the frame gives
        // way in the same call. An empty entry counts as ended, so it is passed over at once if
        // another waits behind it.
        if (track.HasEnded() && !track.Waiting.empty()) {
            track.Start(track.Waiting.front());
            track.Waiting.pop_front();
            continue;
        }
        if (track.HasEnded() || seconds <= 0)
            break;

        const SkeletonClip& clip = *track.Current.Clip;
        const float step = std::min(seconds, clip.Duration - track.Time);
        // Seconds left over prove that the end was reached, even where rounding leaves the sum
        // just short of the duration.
        const bool reachesEnd = step < seconds || track.Time + step >= clip.Duration;
        for (const auto& event : clip.Events) {
            // An event at the very end of a step is left to the next one, so it is raised once.
            // The last step has no next in its round, so it takes all that remain, even one at the
            // full duration.
            if (event.Time >= track.Time && (reachesEnd || event.Time < track.Time + step))
                notices.push_back({&EventReached, number, event.Name});
        }
        seconds -= step;
        track.Age += step;
        track.Time += step;
        if (reachesEnd) {
            notices.push_back({&Completed, number, clip.Name});
            // Set to the exact duration, so that `HasEnded` holds whatever the rounding.
            track.Time = track.Current.Options.Loops ? 0 : clip.Duration;
        }
    }
    // A track that has ended still ages, so that a blend into a held or set-up pose can finish.
    track.Age += seconds;
}

void SkeletonAnimator::Sample(Track& track) const {
    ResetPose(track.Shown, *_data);
    if (track.Current.Clip) {
        // Channels without a timeline keep their set-up values. Of two timelines for one channel
        // the later wins.
        for (const BoneTimeline& timeline : track.Current.Clip->Timelines)
            track.Shown[timeline.Bone].Values[timeline.Channel] = timeline.ValueAt(PosedTime(track));
    }

    const float mixDuration = track.Current.Options.MixDuration.value_or(_data->MixDuration);
    // Also keeps a mix of 0 from being divided by below.
    if (track.Age >= mixDuration)
        return;
    // `Shown` is made afresh from `MixFrom` each time, so sampling twice at one age gives the same
    // pose. At age 0.05 of a 0.2 s mix, it is a quarter of the way to the clip. A track never
    // sampled before has nothing to blend from, and shows its clip in full.
    for (size_t bone = 0; bone < track.MixFrom.size(); ++bone) {
        for (size_t channel = 0; channel < BonePose::ChannelCount; ++channel) {
            float& value = track.Shown[bone].Values[channel];
            value = Lerp(track.MixFrom[bone].Values[channel], value, track.Age / mixDuration);
        }
    }
}

float SkeletonAnimator::PosedTime(const Track& track) const {
    const float duration = track.Current.Clip->Duration;
    if (PoseStep <= 0 || duration <= 0)
        return track.Time;
    // A 1 s clip with a step of 0.3 gets 3 steps of a third of a second, so time 0.5 poses at
    // 0.333. A finished clip, at time 1, would be index 3; the cap below holds it at index 2, or
    // 0.667.
    const float steps = std::max(std::round(duration / PoseStep), 1.f);
    // The index, not the time, is what repeats from round to round, so the time is made from it afresh.
    return std::min(std::floor(track.Time / duration * steps), steps - 1) * duration / steps;
}

void SkeletonAnimator::Apply(Skeleton& skeleton) {
    ResetPose(_sum, *_data);
    for (auto& [number, track] : _tracks) {
        Sample(track);
        for (size_t bone = 0; bone < _sum.size(); ++bone) {
            const BonePose& setup = _data->Bones[bone].Setup;
            // Differences add up for scale and alpha too: with a set-up scale of 1, tracks that
            // show 1.2 and 0.9 give 1.1.
            for (size_t channel = 0; channel < BonePose::ChannelCount; ++channel)
                _sum[bone].Values[channel] += track.Shown[bone].Values[channel] - setup.Values[channel];
        }
    }
    skeleton.SetPose(_sum);
}

} // namespace pw
