#pragma once

#include "Scripts/Framework/Panels/TarvoUI_State.h"

// States that only show panels. Their buttons are wired to them in QML.

namespace pw {

class SkimmoUI_State : public TarvoUI_State {
    Q_OBJECT
    Q_PROPERTY(pw::FSM_State* backButtonState MEMBER BackButtonState REQUIRED)

public:
    Ref<FSM_State> BackButtonState;

    Q_INVOKABLE void OnBackButtonPressed();
};

/// Between a friendly lobby's matches.
class FlapAround_State : public TarvoUI_State {
    Q_OBJECT
    Q_PROPERTY(pw::FSM_State* settingsState MEMBER SettingsState REQUIRED)

public:
    Ref<FSM_State> SettingsState;

    Q_INVOKABLE void OnStartPressed();
    Q_INVOKABLE void OnSettingsPressed();
};

/// The settings of a friendly lobby's next match.
class Settings_State : public TarvoUI_State {
    Q_OBJECT
    Q_PROPERTY(pw::FSM_State* flapAroundState MEMBER FlapAroundState REQUIRED)

public:
    Ref<FSM_State> FlapAroundState;

    Q_INVOKABLE void OnCloseSettingsPressed();
};

} // namespace pw
