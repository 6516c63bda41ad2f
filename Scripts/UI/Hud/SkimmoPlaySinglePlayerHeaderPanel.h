#pragma once

#include "Platform/Ui/Label.h"
#include "Scripts/Framework/Panels/TarvoUIPanel.h"

namespace pw {

/// Single player's top edge: the hole's number, a race's stopwatch, restart and pause. Training has none of these.
class SkimmoPlaySinglePlayerHeaderPanel : public TarvoUIPanel {
    Q_OBJECT
    Q_PROPERTY(pw::Label* holeNumberLabel MEMBER _holeNumberLabel REQUIRED)
    Q_PROPERTY(pw::RectItem* stopwatchNode MEMBER _stopwatchNode REQUIRED)
    Q_PROPERTY(pw::RectItem* holeNumberFlag MEMBER _holeNumberFlag REQUIRED)
    Q_PROPERTY(pw::RectItem* restartButton MEMBER _restartButton REQUIRED)
    Q_PROPERTY(pw::RectItem* pauseButton MEMBER _pauseButton REQUIRED)

public:
    void ShowPanel(Callback onShowEvent = {}) override;

private:
    Ref<Label> _holeNumberLabel;
    Ref<RectItem> _stopwatchNode, _holeNumberFlag, _restartButton, _pauseButton;
};

} // namespace pw
