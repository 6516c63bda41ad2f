/*
 * Displays the code of the current friendly match, masked or readable, and offers it for copying
 * and sharing. Match updates and changes of the visibility setting both end in one redraw method,
 * which works from the stored code and flag. The toggle button writes only to the setting and
 * relies on its change event to come back for the redraw. Copying and sharing use the stored code
 * and then flash a notice.
 */
#include "Scripts/UI/Multiplayer/LobbyCodeUI.h"

#include "Platform/Scene/CanvasGroup.h"
#include "Platform/Services/Device/Sharing.h"
#include "Platform/Tween/Tweens.h"
#include "Platform/Ui/Image.h"
#include "Scripts/Gameplay/Simulation/Match/FriendlyMatchManager.h"
#include "Scripts/Infrastructure/Settings/SettingsManager.h"
#include "Scripts/UI/Multiplayer/LobbyLink.h"
#include "Scripts/UI/SinglePlayer/LocalAccount.h"

namespace pw {

PW_QML_TYPE(LobbyCodeUI)

namespace {

constexpr float NoticeSeconds = 2.5f;

// Tests the count before lowering it, so 0 gives an empty text and 3 gives "• • • ".
std::string Bullets(std::size_t count) {
    std::string text;
    while (count--)
        text += "• ";
    return text;
}

} // namespace

void LobbyCodeUI::OnStarted() {
    _lobbyCodeButton->OnClick.Subscribe(this, &LobbyCodeUI::OnLobbyCodeButtonClicked);
    _lobbyShareButton->OnClick.Subscribe(this, &LobbyCodeUI::OnLobbyShareButtonClicked);
    _toggleLobbyCodeButton->OnClick.Subscribe(this, &LobbyCodeUI::OnToggleLobbyCodeButtonClicked);

    BoolSetting& setting = SettingsManager::ShouldShowLobbyCode();
    setting.ValueChangedEvent.Subscribe(this, &LobbyCodeUI::OnShouldShowLobbyCodeChanged);
    // Must be read before the first redraw below, which picks the icon and the masking by it.
    _shouldShowLobbyCode = setting.Value();
    FriendlyMatchManager::Singleton()->MatchDetailsUpdatedEvent.Subscribe(this, &LobbyCodeUI::OnMatchDetailsChanged);
    // The event reports later updates only, so the details that already exist are fetched once by
    // hand.
    OnMatchDetailsChanged(FriendlyMatchManager::CurrentMatchDetails());
}

void LobbyCodeUI::UpdateLobbyCode(std::string code) {
    _lobbyCode = std::move(code);
    _content->SetActive(!_lobbyCode.empty());
    _toggleLobbyCodeButton->IconImage->SetSprite(_shouldShowLobbyCode ? _showLobbyCodeSprite : _hideLobbyCodeSprite);
    _lobbyCodeText->SetText(_shouldShowLobbyCode ? _lobbyCode : Bullets(_lobbyCode.size()));
}

void LobbyCodeUI::OnMatchDetailsChanged(const SkimmoMatchDetails& matchDetails) {
    // A match without a code becomes an empty string, which deactivates the whole content.
    UpdateLobbyCode(matchDetails.RelayCode.value_or(""));
}

void LobbyCodeUI::OnShouldShowLobbyCodeChanged(bool shouldShow) {
    _shouldShowLobbyCode = shouldShow;
    // The parameter is taken by value, so the member is copied before it is moved back into place.
    UpdateLobbyCode(_lobbyCode);
}

void LobbyCodeUI::OnToggleLobbyCodeButtonClicked() {
    SettingsManager::ShouldShowLobbyCode().SetValue(!_shouldShowLobbyCode);
}

void LobbyCodeUI::OnLobbyCodeButtonClicked() {
    // Copies the real code even while the label shows bullets.
    Sharing::CopyToClipboard(_lobbyCode);
    ShowNotice(_codeCopiedMessage);
}

void LobbyCodeUI::OnLobbyShareButtonClicked() {
    const SkimmoAccountDetails& account = *LocalAccount();
    const LobbyLink link{.Language = account.LanguageCode, .LobbyCode = _lobbyCode};
    const LocalizedString message = _localizedJoinLobbyMessage.WithVariable("PlayerName", account.PlayerName)
                                        .WithVariable("LobbyURL", link.ToUrl());
    Sharing::ShareText(_appTitleMessage.GetLocalizedString(), message.GetLocalizedString());
    ShowNotice(_invitationCopiedMessage);
}

void LobbyCodeUI::ShowNotice(const LocalizedString& message) {
    _noticeText->SetLocalized(message);
    CanvasGroup& notice = _noticeText->Parent()->Require<CanvasGroup>();
    // Without this, the fade of an earlier notice could still run and dim the new one. A notice
    // stays for 2.5 s, fades for 0.3 s and is gone after 2.8 s.
    Tweens::Kill(&notice);
    notice.SetAlpha(1);
    Tweens::Fade(&notice, 0, 0.3f).SetDelay(NoticeSeconds);
}

} // namespace pw

#include "moc_LobbyCodeUI.cpp"
