#pragma once

#include "Platform/Audio/AudioMixer.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Tween/Tween.h"

namespace pw::AudioExtensions {

enum class AudioSnapshot { Main = 0 };

/// Plays `clip` on the source, whose volume and pitch change only if they are given. Nothing plays without a clip.
void Play(AudioSource* audioSource, const AudioClip& clip, std::optional<float> volume = {},
          std::optional<float> pitch = {});

void TransitionToSnapshot(AudioMixer& audioMixer, AudioSnapshot snapshot, float transitionDuration);

/// These tweens have the source as their target.
Tween FadeVolume(AudioSource* audioSource, float volume, float seconds);
Tween FadePitch(AudioSource* audioSource, float pitch, float seconds);

} // namespace pw::AudioExtensions
