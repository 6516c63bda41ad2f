/*
 * Fades the logo in, plays its animation, holds it still and fades it out, then sets the static
 * flag IsFinished, and only afterwards fades the rest of the splash. The sound hangs on the
 * animation's PlayedEvent, so it needs no timing of its own.
 */
#include "Scripts/Bootflow/SplashScreenManager.h"

#include "Platform/Scene/Scenes.h"
#include "Platform/Tween/Tweens.h"
#include "Scripts/Infrastructure/Utilities/LaunchOptions.h"

namespace pw {

PW_QML_TYPE(SplashScreenManager)
PW_QML_TYPE(SplashScreenAudio)

namespace {

constexpr float FadeDuration = 0.25f;
constexpr float HoldDuration = 1;

} // namespace

void SplashScreenManager::OnCreated() {
    IsFinished = false;
    _logoCanvasGroup->SetAlpha(0);
    if (!LaunchOptions::Current.SkipsMenus())
        DoAnimation();
}

Task<> SplashScreenManager::DoAnimation() {
    _animator->Rewind();
    co_await Delay(0.25);
    Tweens::Fade(_logoCanvasGroup, 1, FadeDuration);
    // The animation starts halfway through the fade, 0.125 seconds in, so that the two overlap.
    co_await Delay(FadeDuration / 2);
    _animator->Play();
    co_await Delay(LogoAnimation::Length);
    co_await HoldLogo();
    Tweens::Fade(_logoCanvasGroup, 0, FadeDuration);
    co_await Delay(FadeDuration);

    IsFinished = true;
    co_await Delay(0.5);
    _canvasGroup->SetBlocksRaycasts(false);
    Tweens::Fade(_canvasGroup, 0, FadeDuration);
}

Task<> SplashScreenManager::HoldLogo() {
    // In real time, of which a long frame loses none.
    const double end = Time::Realtime() + HoldDuration;
    co_await NextFrame();
    if (!_sceneToPrepare.empty())
        LogExceptions([this] { Scenes::Prepare(_sceneToPrepare); });
    // The time that the preparation took comes off the hold: after 0.4 seconds of work, about 0.6
    // remain.
    co_await DelayRealtime(end - Time::Realtime());
}

void SplashScreenAudio::OnCreated() {
    Require<LogoAnimation>().PlayedEvent.Subscribe(this, &SplashScreenAudio::PlayAudio);
}

} // namespace pw

#include "moc_SplashScreenManager.cpp"
