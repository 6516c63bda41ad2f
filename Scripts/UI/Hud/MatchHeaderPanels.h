#pragma once

#include "Platform/Ui/Label.h"
#include "Scripts/Framework/Panels/TarvoUIPanel.h"
#include "Scripts/Gameplay/Simulation/Match/MatchScreen.h"
#include "Scripts/UI/Timers/RoundTimerNode.h"

namespace pw {

/// Single player runs through the same states as a friendly match. This panel ignores them there.
class FriendlyMatchPanel : public TarvoUIPanel {
    Q_OBJECT

public:
    void ShowPanel(Callback onShowEvent = {}) override;

protected:
    static bool IsInFriendlyMatch();
};

/// The last seconds of a round, and why they are the last: the time limit, or a race's winner.
class SkimmoPlayMultiPlayerHeaderPanel : public TarvoUIPanel, public IMultiplayerHeader {
    Q_OBJECT
    Q_PROPERTY(pw::RoundTimerNode* timerNode MEMBER _timerNode REQUIRED)
    Q_PROPERTY(pw::RectItem* roundTimerLimitObjects MEMBER _roundTimerLimitObjects REQUIRED)
    Q_PROPERTY(pw::RectItem* raceModeObjects MEMBER _raceModeObjects REQUIRED)
    Q_PROPERTY(pw::Label* playerNameLabel MEMBER _playerNameLabel REQUIRED)

public:
    void SetFullScaleSeconds(float seconds) override { _timerNode->FullScaleSeconds = seconds; }
    void ShowTimeLimitText() override;
    void ShowWinnerText(const std::string& winnerName) override;

private:
    Ref<RoundTimerNode> _timerNode;
    Ref<RectItem> _roundTimerLimitObjects, _raceModeObjects;
    Ref<Label> _playerNameLabel;
};

/// The way out of a friendly match while the birds fly.
class MatchPlayHeaderPanel : public FriendlyMatchPanel {
    Q_OBJECT

public:
    Q_INVOKABLE void OnExitPressed();
};

} // namespace pw
