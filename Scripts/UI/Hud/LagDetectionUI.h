#pragma once

#include "Platform/Scene/CanvasGroup.h"

namespace pw {

/// A symbol that pulses for as long as network trouble keeps being reported.
class LagDetectionUI : public Component {
    Q_OBJECT
    Q_PROPERTY(pw::CanvasGroup* canvasGroup MEMBER _canvasGroup REQUIRED)

public:
    static constexpr float IssueSymbolTimeoutInSeconds = 2.5f;

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrameUpdate() override;

private:
    void OnNetworkIssueDetected();
    void FadeTo(float alpha, float seconds);

    Ref<CanvasGroup> _canvasGroup;
    double _lastIssueDetectedTime = -1;
    bool _showingNetIssues = false;
    /// Seconds spent at full alpha.
    float _solidIconTime = 0;
};

} // namespace pw
