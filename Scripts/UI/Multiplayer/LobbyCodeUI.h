/*
 * Declares the component that keeps a lobby code and a visibility flag and derives the label, the
 * icon and the content's active state from them. The event handlers change one of the two and
 * leave the drawing to a shared method, so the two cannot drift apart on screen.
 */
#pragma once

#include "Scripts/UI/Buttons/IconButton.h"

namespace pw {

// A forward declaration is enough, as the details are only passed by reference here.
struct SkimmoMatchDetails;

/// Shows, hides, copies and shares the lobby's code.
class LobbyCodeUI : public Component {
    Q_OBJECT
    /// Inactive in a lobby that has no code, as on a LAN.
    Q_PROPERTY(pw::RectItem* content MEMBER _content REQUIRED)
    Q_PROPERTY(pw::Label* lobbyCodeText MEMBER _lobbyCodeText REQUIRED)
    Q_PROPERTY(pw::CustomButton* lobbyCodeButton MEMBER _lobbyCodeButton REQUIRED)
    Q_PROPERTY(pw::CustomButton* lobbyShareButton MEMBER _lobbyShareButton REQUIRED)
    Q_PROPERTY(pw::IconButton* toggleLobbyCodeButton MEMBER _toggleLobbyCodeButton REQUIRED)
    Q_PROPERTY(QString showLobbyCodeSprite MEMBER _showLobbyCodeSprite REQUIRED)
    Q_PROPERTY(QString hideLobbyCodeSprite MEMBER _hideLobbyCodeSprite REQUIRED)
    Q_PROPERTY(QString appTitleMessage MEMBER _appTitleMessage REQUIRED)
    /// Has the variables "PlayerName" and "LobbyURL".
    Q_PROPERTY(QString localizedJoinLobbyMessage MEMBER _localizedJoinLobbyMessage REQUIRED)
    /// Says what was copied. Its parent has a `CanvasGroup`.
    Q_PROPERTY(pw::Label* noticeText MEMBER _noticeText REQUIRED)
    Q_PROPERTY(QString codeCopiedMessage MEMBER _codeCopiedMessage REQUIRED)
    Q_PROPERTY(QString invitationCopiedMessage MEMBER _invitationCopiedMessage REQUIRED)

protected:
    void OnStarted() override;

private:
    // Stores the code and redraws everything that depends on it. Call it again with the same code
    // when only the flag has changed.
    void UpdateLobbyCode(std::string code);
    void OnMatchDetailsChanged(const SkimmoMatchDetails& matchDetails);
    void OnShouldShowLobbyCodeChanged(bool shouldShow);
    void OnLobbyCodeButtonClicked();
    void OnLobbyShareButtonClicked();
    // Leaves the flag alone: it follows when the setting reports its new value.
    void OnToggleLobbyCodeButtonClicked();
    // Restarts the notice if one is still showing.
    void ShowNotice(const LocalizedString& message);

    Ref<RectItem> _content;
    Ref<Label> _lobbyCodeText, _noticeText;
    Ref<CustomButton> _lobbyCodeButton, _lobbyShareButton;
    Ref<IconButton> _toggleLobbyCodeButton;
    String _showLobbyCodeSprite, _hideLobbyCodeSprite;
    LocalizedString _appTitleMessage, _localizedJoinLobbyMessage, _codeCopiedMessage, _invitationCopiedMessage;
    // Mirrors the setting. The default holds only until the component has started.
    bool _shouldShowLobbyCode = true;
    // Unmasked, and empty if the match has no code.
    std::string _lobbyCode;
};

} // namespace pw
