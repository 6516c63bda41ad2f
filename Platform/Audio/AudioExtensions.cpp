/*
 * Shorthands that play a clip on a source with optional settings, move the mixer to a snapshot,
 * and fade volume or pitch by tween.
 */
#include "Platform/Audio/AudioExtensions.h"

#include "Platform/Tween/Tweens.h"

namespace pw::AudioExtensions {

void Play(AudioSource* audioSource, const AudioClip& clip, std::optional<float> volume, std::optional<float> pitch) {
    if (!clip.IsSet())
        return;
    AudioSource& source = *Ref(audioSource);
    // The settings come before Play, which starts whatever Clip holds, and they stay on the source
    // afterwards. The setters limit them: a volume of 1.5 becomes 1.
    source.Clip = clip;
    source.SetVolume(volume.value_or(source.Volume()));
    source.SetPitch(pitch.value_or(source.Pitch()));
    source.Play();
}

void TransitionToSnapshot(AudioMixer& audioMixer, AudioSnapshot snapshot, float transitionDuration) {
    switch (snapshot) {
    case AudioSnapshot::Main: return audioMixer.TransitionTo("Main", transitionDuration);
    }
}

// The tween writes through SetVolume, so the faded values are limited to 0 to 1 as well.
Tween FadeVolume(AudioSource* audioSource, float volume, float seconds) {
    return Tweens::Property(audioSource, &AudioSource::Volume, &AudioSource::SetVolume, volume, seconds);
}

Tween FadePitch(AudioSource* audioSource, float pitch, float seconds) {
    return Tweens::Property(audioSource, &AudioSource::Pitch, &AudioSource::SetPitch, pitch, seconds);
}

} // namespace pw::AudioExtensions
