/*
 * Keeps a list of playbacks timed by the game's clock and mirrors them onto device voices. Start
 * adds a playback, and OnLateFrameUpdate advances them and drops the finished ones. Both call
 * Sound, which creates, updates or releases the voice according to what SettingsFor works out from
 * the source, the mixer and the listener. Without a device Sound returns at once, and the
 * playbacks still run out on time.
 */
#include "Platform/Audio/AudioSource.h"

#include "Platform/Audio/AudioListener.h"
#include "Platform/Audio/AudioMixer.h"
#include "Platform/Core/Application.h"
#include "Platform/Scene/WorldObject.h"

namespace pw {
namespace {

// How far to the side of the listener a sound is panned fully, and how far that is: never into one ear alone.
constexpr float FullPanDistance = 45;
constexpr float WidestPan = 0.45f;

bool IsSoundPaused() {
    return AudioListener::IsPaused || Application::IsInBackground();
}

} // namespace

PW_QML_TYPE(AudioSource)

void AudioSource::Play() {
    std::erase_if(_playbacks, [](const Playback& playback) { return !playback.IsOneShot; });
    Start(Clip, false, 1);
}

void AudioSource::PlayOneShot(const AudioClip& clip, float volumeScale) {
    Start(clip, true, volumeScale);
}

bool AudioSource::IsPlaying() const {
    // An empty list satisfies all_of, so a source without playbacks is not playing.
    return !std::ranges::all_of(_playbacks, &Playback::IsOver);
}

void AudioSource::PlayDetached(const AudioClip& clip, float volume) {
    WorldObject& object = WorldObject::Create("Sound " + clip.Name());
    object.KeepAcrossScenes();
    auto& source = object.AddComponent<AudioSource>();
    // The one-shot has to be in the list before DestroyWhenSilent looks at it, since an empty list
    // lets the object be destroyed.
    source.PlayOneShot(clip, volume);
    source.DestroyWhenSilent();
}

Routine AudioSource::DestroyWhenSilent() {
    while (!_playbacks.empty())
        co_await NextFrame();
    Object().Destroy();
}

void AudioSource::Start(const AudioClip& clip, bool isOneShot, float volumeScale) {
    if (clip.IsSet() && IsActiveAndEnabled())
        Sound(_playbacks.emplace_back(Playback{clip.Load(), isOneShot, volumeScale}));
}

void AudioSource::OnEnabled() {
    if (PlayOnEnable)
        Play();
}

void AudioSource::OnDisabled() {
    Stop();
}

void AudioSource::OnLateFrameUpdate() {
    for (Playback& playback : _playbacks) {
        // Pitch scales the clock as it does the sound: at pitch 2 a 4 second clip is over after 2
        // seconds.
        if (!IsSoundPaused())
            playback.Seconds += Time::UnscaledDeltaTime() * _pitch;
        // A 4 second loop that reaches 4.1 goes on from 0.1, so it does not count as over.
        if (Loop && !playback.IsOneShot)
            playback.Seconds = std::fmod(playback.Seconds, playback.Buffer->Length());
        Sound(playback);
    }
    // The device runs a little behind the clock, and gets to finish.
    std::erase_if(_playbacks, [](const Playback& playback) {
        // A playback with a voice also waits for the voice to end; without one the clock alone
        // decides.
        return playback.IsOver() && (!playback.Voice || playback.Voice->HasEnded());
    });
}

// No frame may follow for a long time.
void AudioSource::OnAppPaused(bool) {
    // Hands the current pause state to the voices without advancing their clocks.
    for (Playback& playback : _playbacks)
        Sound(playback);
}

void AudioSource::Sound(Playback& playback) const {
    AudioDevice* device = AudioDevice::Current();
    if (!device)
        return;
    const AudioVoice::Settings settings = SettingsFor(playback);
    // A positional loop that fell silent gives up its voice while its Seconds run on. Back in
    // earshot, the last branch makes a new voice that starts from that place.
    if (settings.Loops && SpatialBlend > 0 && settings.Gain == 0)
        playback.Voice.reset();
    else if (playback.Voice)
        playback.Voice->Apply(settings);
    else if (!playback.IsOver())
        playback.Voice = std::make_unique<AudioVoice>(*device, playback.Buffer, playback.Seconds, settings);
}

AudioVoice::Settings AudioSource::SettingsFor(const Playback& playback) const {
    const AudioMixer& mixer = AudioMixer::Main();
    const bool isMusic = Output == Group::Music;
    AudioVoice::Settings settings{
        .Gain = _volume * playback.VolumeScale * (isMusic ? mixer.MusicGain() : mixer.EffectsGain()),
        .Pitch = _pitch,
        .Pan = std::clamp(Pan, -1.0f, 1.0f),
        .Treble = isMusic ? mixer.MusicTreble() : 1,
        .Loops = Loop && !playback.IsOneShot,
        .IsPaused = IsSoundPaused(),
    };
    if (const AudioListener* listener = AudioListener::Current(); listener && SpatialBlend > 0) {
        const Vec2 offset = Object().Position() - listener->Object().Position();
        // With the default distances of 8 and 70, a sound 39 units away has a nearness of 0.5 and,
        // fully blended, a quarter of its gain. Capping the inner distance at half of MaxDistance
        // keeps the two apart when MinDistance is set too large.
        const float nearness = InverseLerp(MaxDistance, std::min(MinDistance, MaxDistance / 2), offset.Length());
        settings.Gain *= Lerp(1.0f, nearness * nearness, SpatialBlend);
        // At a full blend, a sound 22.5 units to the right is panned 0.225; a lower blend stays
        // closer to the source's own pan.
        settings.Pan =
            Lerp(settings.Pan, std::clamp(offset.X / FullPanDistance, -1.0f, 1.0f) * WidestPan, SpatialBlend);
    }
    return settings;
}

} // namespace pw

#include "moc_AudioSource.cpp"
