#pragma once

#include "Platform/Audio/AudioClip.h"
#include "Platform/Audio/AudioDevice.h"
#include "Platform/Scene/Component.h"

namespace pw {

/// Plays one clip at a time, and any number of one-shots over it, while it is enabled.
/// It keeps time by the game's unscaled clock, so it behaves the same with and without a device.
class AudioSource : public Component {
    Q_OBJECT
    Q_PROPERTY(QString clip MEMBER Clip)
    Q_PROPERTY(Group group MEMBER Output)
    Q_PROPERTY(float volume READ Volume WRITE SetVolume)
    Q_PROPERTY(float pitch READ Pitch WRITE SetPitch)
    Q_PROPERTY(float pan MEMBER Pan)
    Q_PROPERTY(bool loop MEMBER Loop)
    Q_PROPERTY(bool playOnEnable MEMBER PlayOnEnable)
    Q_PROPERTY(float spatialBlend MEMBER SpatialBlend)
    Q_PROPERTY(float minDistance MEMBER MinDistance)
    Q_PROPERTY(float maxDistance MEMBER MaxDistance)

public:
    enum class Group { Effects, Music };
    Q_ENUM(Group)

    /// What the next `Play` plays.
    AudioClip Clip;
    Group Output = Group::Effects;
    /// -1 is left, 1 right.
    float Pan = 0;
    bool Loop = false;
    bool PlayOnEnable = false;
    /// 0 is heard alike everywhere; 1 comes from the object's place in the world.
    float SpatialBlend = 0;
    /// A positional sound is at full volume within the one and silent beyond the other, in world units.
    float MinDistance = 8;
    float MaxDistance = 70;

    float Volume() const { return _volume; }
    void SetVolume(float volume) { _volume = Clamp01(volume); }
    /// The speed of playback: 2 is an octave up.
    float Pitch() const { return _pitch; }
    void SetPitch(float pitch) { _pitch = std::max(pitch, 0.01f); }

    /// Starts `Clip` from its beginning. Nothing happens without one.
    void Play();
    void PlayOneShot(const AudioClip& clip, float volumeScale = 1);
    /// Stops the one-shots too.
    void Stop() { _playbacks.clear(); }
    bool IsPlaying() const;

    /// Plays an effect that belongs to no object, so that it carries on through a scene change.
    static void PlayDetached(const AudioClip& clip, float volume = 1);

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnLateFrameUpdate() override;
    void OnAppPaused(bool isPaused) override;

private:
    struct Playback {
        std::shared_ptr<AudioBuffer> Buffer;
        bool IsOneShot = false;
        float VolumeScale = 1;
        float Seconds = 0;
        /// None without a device, and while a loop is out of earshot.
        std::unique_ptr<AudioVoice> Voice;

        bool IsOver() const { return Seconds >= Buffer->Length(); }
    };

    void Start(const AudioClip& clip, bool isOneShot, float volumeScale);
    void Sound(Playback& playback) const;
    AudioVoice::Settings SettingsFor(const Playback& playback) const;
    Routine DestroyWhenSilent();

    float _volume = 1;
    float _pitch = 1;
    std::vector<Playback> _playbacks;
};

} // namespace pw
