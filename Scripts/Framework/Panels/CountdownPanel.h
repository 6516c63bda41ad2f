#pragma once

#include "Scripts/Framework/Panels/TarvoUIPanel.h"

namespace pw {

/// Shows three, two, one and play, a second apart.
class CountdownPanel : public TarvoUIPanel {
    Q_OBJECT
    Q_PROPERTY(pw::TarvoUIPanel* threePanel MEMBER ThreePanel REQUIRED)
    Q_PROPERTY(pw::TarvoUIPanel* twoPanel MEMBER TwoPanel REQUIRED)
    Q_PROPERTY(pw::TarvoUIPanel* onePanel MEMBER OnePanel REQUIRED)
    Q_PROPERTY(pw::TarvoUIPanel* playPanel MEMBER PlayPanel REQUIRED)

public:
    /// Starts the countdown even if the panel is already showing.
    void ShowPanel(Callback onShowEvent = {}) override;
    void HidePanel(Callback onHideEvent = {}) override;
    void StartCountdown();

protected:
    Ref<TarvoUIPanel> ThreePanel;
    Ref<TarvoUIPanel> TwoPanel;
    Ref<TarvoUIPanel> OnePanel;
    Ref<TarvoUIPanel> PlayPanel;

private:
    Routine CountdownRoutine();
};

} // namespace pw
