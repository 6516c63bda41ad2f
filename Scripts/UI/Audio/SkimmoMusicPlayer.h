#pragma once

#include "Platform/Audio/AudioSource.h"

namespace pw {

struct AssetReferenceSkimmoMusic;
struct Course;

/// The one music player. It outlives scenes, and its two sources take turns so that songs cross-fade.
/// A song's samples are held only by the source that plays it, and so are let go when it has faded out.
class SkimmoMusicPlayer : public Component {
    Q_OBJECT
    Q_PROPERTY(pw::AudioSource* audioSource0 MEMBER _audioSource0 REQUIRED)
    Q_PROPERTY(pw::AudioSource* audioSource1 MEMBER _audioSource1 REQUIRED)
    Q_PROPERTY(QString mainMenu MEMBER MainMenu REQUIRED)
    Q_PROPERTY(QString gameplay MEMBER Gameplay REQUIRED)
    Q_PROPERTY(QString singlePlayerResults MEMBER SinglePlayerResults)
    Q_PROPERTY(QString eggOpening MEMBER EggOpening REQUIRED)

public:
    static constexpr AudioSource::Group BGMAudioMixerGroup = AudioSource::Group::Music;

    AudioClip MainMenu;
    AudioClip Gameplay;
    AudioClip SinglePlayerResults;
    AudioClip EggOpening;

    static Ref<SkimmoMusicPlayer> Instance();

    /// Cross-fades. The song that is already playing plays on, and comes back if it was fading out.
    void ChangeSong(const AudioClip& audioClip, float duration);
    void ChangeSong(const AssetReferenceSkimmoMusic& music, float duration);
    void FadeInCurrentSong(float duration);
    void FadeOutCurrentSong(float duration, bool stopAfterFade);

    /// The course's own music, or else the gameplay song.
    void PlayCourseMusic(const Course* course);
    /// Nothing changes for a level that is in no course.
    void PlayCourseMusic(const std::string& levelAssetKey);

    /// Muffles the music above `cutoff` hertz; 22000 lets everything through.
    void FadeLowPassFilter(float cutoff, float duration);

protected:
    void OnCreated() override;

private:
    Ref<AudioSource> _audioSource0;
    Ref<AudioSource> _audioSource1;
    Ref<AudioSource> _currentSource;
};

} // namespace pw
