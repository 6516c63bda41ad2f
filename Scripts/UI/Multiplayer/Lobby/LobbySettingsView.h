/*
 * Declares the lobby's settings tab. The player limit and the game type are for the host, and
 * guests have only that group hidden, not the whole view.
 */
#pragma once

#include "Scripts/UI/Buttons/CustomCycleButton.h"
#include "Scripts/UI/Controls/ValueIncrementer.h"
#include "Scripts/UI/Multiplayer/Lobby/LobbyDetailsBaseView.h"

namespace pw {

/// The host's match settings, beside the game settings that everyone has.
class LobbySettingsView : public LobbyDetailsBaseView {
    Q_OBJECT
    Q_PROPERTY(pw::ValueIncrementer* maxPlayersValueIncrementer MEMBER _maxPlayersValueIncrementer REQUIRED)
    Q_PROPERTY(pw::CustomCycleButton* gameTypeCycleButton MEMBER _gameTypeCycleButton REQUIRED)
    Q_PROPERTY(QString flapsModeLocalizedString MEMBER _flapsModeLocalizedString REQUIRED)
    Q_PROPERTY(QString raceModeLocalizedString MEMBER _raceModeLocalizedString REQUIRED)
    Q_PROPERTY(pw::RectItem* matchSettings MEMBER _matchSettings REQUIRED)

public:
    void SetupHostView() override;
    void SetupClientView() override;

protected:
    void OnCreated() override;
    // Reads the match details again, so the controls do not show old values after the view was
    // hidden.
    void OnEnabled() override;

private:
    void OnMaxPlayersValueChanged(int maxPlayers);
    // Expects an option whose id is the number of a SkimmoGameType.
    void GameTypeOptionChanged(const CustomCycleButton::CycleOption& option);

    Ref<ValueIncrementer> _maxPlayersValueIncrementer;
    Ref<CustomCycleButton> _gameTypeCycleButton;
    LocalizedString _flapsModeLocalizedString, _raceModeLocalizedString;
    // Active for the host and inactive for guests.
    Ref<RectItem> _matchSettings;
};

} // namespace pw
