#pragma once

#include "Platform/Audio/AudioSource.h"
#include "Platform/Scene/CanvasGroup.h"
#include "Scripts/UI/MainMenu/LogoAnimation.h"

namespace pw {

/// Plays the splash as soon as it is created, unless a development option skips the menus.
class SplashScreenManager : public Component {
    Q_OBJECT
    Q_PROPERTY(pw::LogoAnimation* animator MEMBER _animator REQUIRED)
    Q_PROPERTY(pw::CanvasGroup* canvasGroup MEMBER _canvasGroup REQUIRED)
    Q_PROPERTY(pw::CanvasGroup* logoCanvasGroup MEMBER _logoCanvasGroup REQUIRED)
    /// Parsed while the logo stands still, when nobody can see the pause.
    Q_PROPERTY(QString sceneToPrepare MEMBER _sceneToPrepare)

public:
    /// The logo has gone, and the boot may go on. The rest of the splash fades a little later.
    static inline bool IsFinished = false;

protected:
    void OnCreated() override;

private:
    Task<> DoAnimation();
    Task<> HoldLogo();

    Ref<LogoAnimation> _animator;
    Ref<CanvasGroup> _canvasGroup;
    Ref<CanvasGroup> _logoCanvasGroup;
    String _sceneToPrepare;
};

/// The sound of the logo's animation on the same object.
class SplashScreenAudio : public Component {
    Q_OBJECT
    Q_PROPERTY(pw::AudioSource* audioSource MEMBER _audioSource REQUIRED)

public:
    void PlayAudio() { _audioSource->Play(); }

protected:
    void OnCreated() override;

private:
    Ref<AudioSource> _audioSource;
};

} // namespace pw
