/*
 * Ties the host's two controls to the match manager. A change in a control goes straight to the
 * manager, and the manager's current details are copied back into the controls each time the view
 * is enabled.
 */
#include "Scripts/UI/Multiplayer/Lobby/LobbySettingsView.h"

#include "Platform/Net/NetworkManager.h"
#include "Scripts/Gameplay/Simulation/Match/FriendlyMatchManager.h"

namespace pw {

PW_QML_TYPE(LobbySettingsView)

void LobbySettingsView::OnCreated() {
    // Refuses a limit below the number of connected clients: with three connected, 3 passes and 2
    // does not.
    _maxPlayersValueIncrementer->ValidationFunctions.emplace_back(
        [](int maxPlayers) { return maxPlayers >= std::ssize(NetworkManager::Singleton()->ConnectedClientsIds()); });
    _maxPlayersValueIncrementer->ValueChangedEvent.Subscribe(this, &LobbySettingsView::OnMaxPlayersValueChanged);

    // The option's id is the enum's number, which GameTypeOptionChanged casts back.
    _gameTypeCycleButton->AddOption(static_cast<int>(SkimmoGameType::LowestFlaps), _flapsModeLocalizedString);
    _gameTypeCycleButton->AddOption(static_cast<int>(SkimmoGameType::Race), _raceModeLocalizedString);
    _gameTypeCycleButton->OnCycleOptionChanged.Subscribe(this, &LobbySettingsView::GameTypeOptionChanged);
}

void LobbySettingsView::OnEnabled() {
    const SkimmoMatchDetails& details = FriendlyMatchManager::CurrentMatchDetails();
    // A notification here would send the value that was just read back to the manager.
    _maxPlayersValueIncrementer->SetValueWithoutNotify(details.MaxPlayers);
    _gameTypeCycleButton->SetInitialOption(static_cast<int>(details.GameType));
}

void LobbySettingsView::SetupHostView() {
    LobbyDetailsBaseView::SetupHostView();
    _matchSettings->SetActive(true);
}

void LobbySettingsView::SetupClientView() {
    LobbyDetailsBaseView::SetupClientView();
    _matchSettings->SetActive(false);
}

void LobbySettingsView::OnMaxPlayersValueChanged(int maxPlayers) {
    FriendlyMatchManager::Singleton()->SetMaxPlayers(maxPlayers);
}

void LobbySettingsView::GameTypeOptionChanged(const CustomCycleButton::CycleOption& option) {
    FriendlyMatchManager::Singleton()->SetGameType(static_cast<SkimmoGameType>(option.Id));
}

} // namespace pw

#include "moc_LobbySettingsView.cpp"
