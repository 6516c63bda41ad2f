/*
 * Pulses a symbol while network issues keep arriving. An event only notes the time and raises a
 * flag; the frame update then picks the next fade from the symbol's current alpha.
 */
#include "Scripts/UI/Hud/LagDetectionUI.h"

#include "Platform/Tween/Tweens.h"
#include "Scripts/Gameplay/Simulation/Loop/NetworkUtils.h"

namespace pw {

PW_QML_TYPE(LagDetectionUI)

namespace {

constexpr float DimAlpha = 0.5f;
constexpr float SolidSeconds = 1;
constexpr float PulseSeconds = 0.3f;
constexpr float FadeOutSeconds = 0.25f;

} // namespace

void LagDetectionUI::OnCreated() {
    _canvasGroup->SetAlpha(0);
}

void LagDetectionUI::OnEnabled() {
    NetworkUtils::NetworkIssueDetectedEvent.Subscribe(this, &LagDetectionUI::OnNetworkIssueDetected);
}

void LagDetectionUI::OnDisabled() {
    NetworkUtils::NetworkIssueDetectedEvent.Unsubscribe(this);
}

void LagDetectionUI::OnNetworkIssueDetected() {
    _lastIssueDetectedTime = Time::Now();
    _showingNetIssues = true;
}

void LagDetectionUI::OnFrameUpdate() {
    if (!_showingNetIssues)
        return;
    // Each report restarts the wait: after reports at 10 s and 12 s, the symbol fades once 14.5 s
    // has passed. Clearing the flag keeps the dim branch below from fading it in again.
    if (Time::Now() - _lastIssueDetectedTime > IssueSymbolTimeoutInSeconds) {
        FadeTo(0, FadeOutSeconds);
        _showingNetIssues = false;
    } else if (_canvasGroup->Alpha() <= DimAlpha) {
        FadeTo(1, PulseSeconds);
    } else if (_canvasGroup->Alpha() >= 1) {
        // Between DimAlpha and 1 no branch applies, so a running fade is left to finish. A full
        // pulse takes about 1 + 0.3 + 0.3 = 1.6 s.
        _solidIconTime += Time::DeltaTime();
        if (_solidIconTime >= SolidSeconds)
            FadeTo(DimAlpha, PulseSeconds);
    }
}

void LagDetectionUI::FadeTo(float alpha, float seconds) {
    Tweens::Kill(_canvasGroup);
    Tweens::Fade(_canvasGroup, alpha, seconds);
    _solidIconTime = 0;
}

} // namespace pw

#include "moc_LagDetectionUI.cpp"
