/*
 * Plays music on two sources that take turns, so one song can fade out while the next fades in.
 * Requests for a level's or a course's music arrive as game manager events, are resolved through
 * the level database and end in ChangeSong. The current source is the one last switched to, and
 * the fade methods act on it alone. Each fade first kills the tween running on its source.
 */
#include "Scripts/UI/Audio/SkimmoMusicPlayer.h"

#include "Platform/Audio/AudioExtensions.h"
#include "Platform/Tween/Tweens.h"
#include "Scripts/DataManagement/Courses/LevelDatabase.h"
#include "Scripts/Gameplay/Simulation/Loop/SkimmoNetworkGameManager.h"

namespace pw {
namespace {

constexpr float CourseFadeDuration = 2;
constexpr float LowestCutoff = 10;

Ref<SkimmoMusicPlayer> s_instance;

} // namespace

PW_QML_TYPE(SkimmoMusicPlayer)

Ref<SkimmoMusicPlayer> SkimmoMusicPlayer::Instance() {
    return s_instance;
}

void SkimmoMusicPlayer::OnCreated() {
    // A second player removes itself before it subscribes, so a music request is answered once.
    if (s_instance) {
        Object().DestroyImmediate();
        return;
    }
    s_instance = this;
    Object().KeepAcrossScenes();
    for (const Ref<AudioSource>& source : {_audioSource0, _audioSource1}) {
        source->Stop();
        source->SetVolume(0);
        source->Output = BGMAudioMixerGroup;
        source->Loop = true;
    }
    SkimmoNetworkGameManager::LevelMusicRequestedEvent.Subscribe(
        this, [this](const std::string& levelKey) { PlayCourseMusic(levelKey); });
    SkimmoNetworkGameManager::CourseMusicRequestedEvent.Subscribe(
        this, [this](const std::string& courseId) { PlayCourseMusic(LevelDatabase::TryGetCourse(courseId, true)); });
}

void SkimmoMusicPlayer::ChangeSong(const AudioClip& audioClip, float duration) {
    // A new clip moves to the other source while the old one fades out and stops. The same clip
    // stays where it is: at steady volume nothing happens, while one that is fading or silent is
    // faded in again. With no current source yet, the first song goes to _audioSource0.
    if (!_currentSource || _currentSource->Clip != audioClip) {
        FadeOutCurrentSong(duration, true);
        _currentSource = _currentSource == _audioSource0 ? _audioSource1 : _audioSource0;
        AudioExtensions::Play(_currentSource, audioClip);
    } else if (_currentSource->Volume() > 0 && !Tweens::IsTweening(_currentSource)) {
        return;
    }
    FadeInCurrentSong(duration);
}

void SkimmoMusicPlayer::ChangeSong(const AssetReferenceSkimmoMusic& music, float duration) {
    ChangeSong(AudioClip(music.Key), duration);
}

void SkimmoMusicPlayer::FadeInCurrentSong(float duration) {
    if (!_currentSource)
        return;
    // When songs change twice within one fade, this source may still be fading out an earlier
    // song. Left alive, that fade would stop the new song and clear its clip on completion.
    Tweens::Kill(_currentSource);
    AudioExtensions::FadeVolume(_currentSource, 1, duration);
}

void SkimmoMusicPlayer::FadeOutCurrentSong(float duration, bool stopAfterFade) {
    if (!_currentSource)
        return;
    Tweens::Kill(_currentSource);
    const Tween fade = AudioExtensions::FadeVolume(_currentSource, 0, duration);
    if (stopAfterFade) {
        // The source is captured by itself because _currentSource may have moved to the other one
        // by the time the fade ends. With its clip cleared, the same song asked for later counts
        // as new and is started again.
        fade.OnComplete([source = _currentSource] {
            source->Stop();
            source->Clip = {};
        });
    }
}

void SkimmoMusicPlayer::PlayCourseMusic(const Course* course) {
    if (course && course->MusicReference().HasValue())
        ChangeSong(course->MusicReference(), CourseFadeDuration);
    else
        ChangeSong(Gameplay, CourseFadeDuration);
}

void SkimmoMusicPlayer::PlayCourseMusic(const std::string& levelAssetKey) {
    const Hole* hole = LevelDatabase::TryGetHole(levelAssetKey, true);
    if (const Course* course = hole ? LevelDatabase::TryGetCourse(hole->CourseID, true) : nullptr)
        PlayCourseMusic(course);
}

void SkimmoMusicPlayer::FadeLowPassFilter(float cutoff, float duration) {
    AudioMixer& mixer = AudioMixer::Main();
    // Or a slow muffling would outlast a quick clearing that came after it.
    Tweens::Kill(&mixer);
    // Starts from the cutoff reached so far, so a change midway does not jump. A request for 0 is
    // raised to 10.
    Tweens::Value(&mixer, mixer.GetFloat(AudioMixer::LowPassCutoff),
                  std::clamp(cutoff, LowestCutoff, AudioMixer::UnfilteredCutoff), duration,
                  [&mixer](float value) { mixer.SetFloat(AudioMixer::LowPassCutoff, value); });
}

} // namespace pw

#include "moc_SkimmoMusicPlayer.cpp"
