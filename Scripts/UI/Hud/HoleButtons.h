#pragma once

#include "Platform/Ui/RectItem.h"

// What the HUD's buttons do, and when each is there. A scene wires a `SkimmoButton` to the invokable methods.

namespace pw {

class PauseButtonUI : public Component {
    Q_OBJECT
    /// Active in single player only.
    Q_PROPERTY(pw::RectItem* pauseButton MEMBER _pauseButton REQUIRED)

public:
    Q_INVOKABLE void PauseGame();

protected:
    void OnCreated() override;

private:
    Ref<RectItem> _pauseButton;
};

class RestartRoundNode : public Component {
    Q_OBJECT

public:
    Q_INVOKABLE void OnRestartPressed();
};

class SkimmoRestartRoundNode : public RestartRoundNode {
    Q_OBJECT
    /// Active in single player only.
    Q_PROPERTY(pw::RectItem* restartRoundButton MEMBER _restartRoundButton REQUIRED)

protected:
    void OnCreated() override;

private:
    Ref<RectItem> _restartRoundButton;
};

class SkimmoNextHoleNode : public Component {
    Q_OBJECT
    /// Active if this is single player and the course has another hole.
    Q_PROPERTY(pw::RectItem* nextRoundButton MEMBER _nextRoundButton REQUIRED)

public:
    Q_INVOKABLE void OnNextHolePressed();

protected:
    void OnStarted() override;

private:
    Ref<RectItem> _nextRoundButton;
};

} // namespace pw
