/*
 * Draws the row of one bird and handles its buttons. The set-up subscribes to three of the bird's
 * values, and a change in one of them redraws the whole row through UpdateUI. The name button
 * opens a dialog, while the kick button asks first and leaves the kick itself to the game manager.
 */
#include "Scripts/UI/Multiplayer/Lobby/PlayerLobbyEntry.h"

#include "Scripts/Gameplay/Simulation/Bird/SkimmoNetworkBird.h"
#include "Scripts/Gameplay/Simulation/Loop/SkimmoNetworkGameManager.h"
#include "Scripts/UI/Colors/ColorManager.h"
#include "Scripts/UI/Dialogs/ConfirmationDialog.h"

namespace pw {

PW_QML_TYPE(PlayerLobbyEntry)

void PlayerLobbyEntry::OnStarted() {
    _editNameButton->OnClick.Subscribe(this, &PlayerLobbyEntry::OnEditNameButtonClicked);
    _kickButton->OnClick.Subscribe(this, &PlayerLobbyEntry::OnKickButtonClicked);
}

// Stores the bird before the first redraw, which dereferences it.
void PlayerLobbyEntry::SetupPlayerLobbyEntry(SkimmoNetworkBird& bird) {
    _networkBird = &bird;
    const auto redraw = [this] { UpdateUI(); };
    bird.BirdDetails.OnValueChanged.Subscribe(this, redraw);
    bird.BirdColourPalleteId.OnValueChanged.Subscribe(this, redraw);
    // The host's mark depends on the controlling player, so it has to be redrawn when that player
    // changes.
    bird.ControllingPlayerReference.OnValueChanged.Subscribe(this, redraw);
    UpdateUI();
}

void PlayerLobbyEntry::UpdateUI() {
    const SkimmoNetworkBird& bird = *_networkBird;
    const bool isLocal = bird.IsLocalPlayersBird();
    // The server also looks after the bird of a player who has dropped out.
    _hostTextTransform->SetActive(bird.OwnerClientId() == ServerClientId && bird.ControllingPlayer());
    // Guests see no kick button, and the host sees none on their own row.
    _kickButton->Object().SetActive(!isLocal && bird.IsServer());
    _editNameButton->Object().SetActive(isLocal);
    _backgroundImage->SetColor(isLocal ? _localPlayerBackground : _normalPlayerBackground);
    OnBirdDetailsChanged(bird.BirdDetails.Value());
    OnBirdColourPalletChanged(bird.BirdColourPalleteId.Value());
}

void PlayerLobbyEntry::OnBirdDetailsChanged(const SkimmoBirdDetails& current) {
    _playerUsernameText->SetText(current.DisplayName);
    _playerStarCountTextLocalization->SetArguments(current.TotalStars);
    _playerLevelText->SetText(std::to_string(current.PlayerLevel));
    // Cosmetics that cannot be applied are logged, and the rest of the redraw goes on: the name,
    // stars and level are already set, and the colours still follow.
    try {
        _avatarSkeletonSkin->SetBirdCosmetics(current.BirdCosmetics);
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

void PlayerLobbyEntry::OnBirdColourPalletChanged(int current) {
    // One id gives both colours, the light one for the name and the dark one behind the bird.
    const ColorManager::PlayerPalette palette = ColorManager::GetPlayerPalette(current);
    _playerUsernameText->SetColor(palette.LightColor);
    _birdBackground->SetColor(palette.DarkColor);
}

void PlayerLobbyEntry::OnEditNameButtonClicked() {
    Instantiate(_aliasSetterDialog);
}

void PlayerLobbyEntry::OnKickButtonClicked() {
    if (!_networkBird->IsHost())
        return;
    const auto close = [] { MenuPanel::PopAsync(true, true); };
    // Captures the bird and not the row, because the row is destroyed when its bird leaves and the
    // dialog may still be open then.
    const auto kick = [bird = _networkBird, close] {
        // The player may have left while the question stood.
        if (bird && bird->IsSpawned())
            SkimmoNetworkGameManager::Singleton()->KickBirdAndControllingPlayer(*bird);
        // The question closes even if there was no one left to kick.
        close();
    };
    ConfirmationDialog::Show({.IsDestructive = true,
                              .HeaderLocalizedString = _kickHeaderLocalizedString,
                              .BodyLocalizedString = _kickBodyLocalizedString,
                              .BodyLocalizedStringArguments = {_networkBird->DisplayName()},
                              .YesButtonLocalizedString = _yesButtonLocalizedString,
                              .NoButtonLocalizedString = _noButtonLocalizedString,
                              .YesCallback = kick,
                              .NoCallback = close});
}

} // namespace pw

#include "moc_PlayerLobbyEntry.cpp"
