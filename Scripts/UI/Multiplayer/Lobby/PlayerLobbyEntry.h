/*
 * Declares the row that shows one bird's name, level, stars and look, with buttons that depend on
 * who is looking. It holds a reference to the bird and reads the values from it at each redraw, so
 * it keeps no copies that could go stale. SetupPlayerLobbyEntry has to come before anything that
 * uses the bird.
 */
#pragma once

#include "Platform/Scene/Template.h"
#include "Platform/Ui/Label.h"
#include "Scripts/Gameplay/Presentation/Bird/SkimmoSkeletonSkin.h"
#include "Scripts/UI/Buttons/CustomButton.h"

namespace pw {

class SkimmoNetworkBird;
struct SkimmoBirdDetails;

/// One bird's row in the lobby. Its own player can rename it, and the host can kick any other.
class PlayerLobbyEntry : public Component {
    Q_OBJECT
    Q_PROPERTY(pw::Label* playerUsernameText MEMBER _playerUsernameText REQUIRED)
    Q_PROPERTY(pw::Label* playerLevelText MEMBER _playerLevelText REQUIRED)
    /// Its one argument is the number of stars.
    Q_PROPERTY(pw::Label* playerStarCountTextLocalization MEMBER _playerStarCountTextLocalization REQUIRED)
    Q_PROPERTY(pw::Graphic* birdBackground MEMBER _birdBackground REQUIRED)
    Q_PROPERTY(pw::SkimmoSkeletonSkin* avatarSkeletonSkin MEMBER _avatarSkeletonSkin REQUIRED)
    Q_PROPERTY(pw::Graphic* backgroundImage MEMBER _backgroundImage REQUIRED)
    Q_PROPERTY(QColor localPlayerBackground MEMBER _localPlayerBackground REQUIRED)
    Q_PROPERTY(QColor normalPlayerBackground MEMBER _normalPlayerBackground REQUIRED)
    Q_PROPERTY(pw::CustomButton* editNameButton MEMBER _editNameButton REQUIRED)
    Q_PROPERTY(pw::CustomButton* kickButton MEMBER _kickButton REQUIRED)
    Q_PROPERTY(pw::RectItem* hostTextTransform MEMBER _hostTextTransform REQUIRED)
    Q_PROPERTY(QString aliasSetterDialog MEMBER _aliasSetterDialog REQUIRED)
    Q_PROPERTY(QString kickHeaderLocalizedString MEMBER _kickHeaderLocalizedString REQUIRED)
    /// Its one argument is the bird's name.
    Q_PROPERTY(QString kickBodyLocalizedString MEMBER _kickBodyLocalizedString REQUIRED)
    Q_PROPERTY(QString yesButtonLocalizedString MEMBER _yesButtonLocalizedString REQUIRED)
    Q_PROPERTY(QString noButtonLocalizedString MEMBER _noButtonLocalizedString REQUIRED)

public:
    /// From then on the row follows the bird.
    void SetupPlayerLobbyEntry(SkimmoNetworkBird& bird);
    // Needs the bird, so it must not be called before the set-up. It redraws the whole row,
    // whichever value has changed.
    void UpdateUI();

    // Empty until the set-up.
    Ref<SkimmoNetworkBird> NetworkBird() const { return _networkBird; }

protected:
    // Subscribes to the buttons only; the bird's values are subscribed to in the set-up.
    void OnStarted() override;

private:
    // Does not pass on an exception from the cosmetics.
    void OnBirdDetailsChanged(const SkimmoBirdDetails& current);
    // Takes the id of a palette, not a colour.
    void OnBirdColourPalletChanged(int current);
    void OnEditNameButtonClicked();
    // Only asks the question. The kick follows from the dialog's answer, if the bird is still
    // spawned by then.
    void OnKickButtonClicked();

    Ref<Label> _playerUsernameText, _playerLevelText, _playerStarCountTextLocalization;
    Ref<Graphic> _birdBackground, _backgroundImage;
    Ref<SkimmoSkeletonSkin> _avatarSkeletonSkin;
    // The first is for the row of this peer's own bird, and the second for the others.
    QColor _localPlayerBackground, _normalPlayerBackground;
    Ref<CustomButton> _editNameButton, _kickButton;
    Ref<RectItem> _hostTextTransform;
    Template _aliasSetterDialog;
    LocalizedString _kickHeaderLocalizedString, _kickBodyLocalizedString;
    LocalizedString _yesButtonLocalizedString, _noButtonLocalizedString;
    Ref<SkimmoNetworkBird> _networkBird;
};

} // namespace pw
