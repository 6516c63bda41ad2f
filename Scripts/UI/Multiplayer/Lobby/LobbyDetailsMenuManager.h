#pragma once

#include "Platform/Audio/AudioClip.h"
#include "Platform/Scene/Template.h"
#include "Scripts/UI/Buttons/CustomButton.h"
#include "Scripts/UI/Menus/MenuPanel.h"

namespace pw {

enum class FriendlyMatchStateType : std::int32_t;

/// Every peer's menu between the matches of a lobby. It starts closed; its button and the back key open and close it.
class LobbyDetailsMenuManager : public MenuPanel {
    Q_OBJECT
    /// Holds the menu and whatever shows while it is closed. Inactive during a match.
    Q_PROPERTY(pw::RectItem* screen MEMBER _screen REQUIRED)
    Q_PROPERTY(pw::CustomButton* toggleActiveButton MEMBER _toggleActiveButton REQUIRED)
    /// The mark on that button while the menu is open.
    Q_PROPERTY(pw::RectItem* openButtonXObject MEMBER _openButtonXObject REQUIRED)
    Q_PROPERTY(pw::RectItem* tabsParentTransform MEMBER _tabsParentTransform REQUIRED)
    Q_PROPERTY(pw::CustomButton* exitButton MEMBER _exitButton REQUIRED)
    Q_PROPERTY(QString exitMatchDialogPopup MEMBER _exitMatchDialogPopup REQUIRED)
    /// The host sees the first of these two, and guests the second.
    Q_PROPERTY(pw::RectItem* playButtonRootTransform MEMBER _playButtonRootTransform REQUIRED)
    Q_PROPERTY(pw::RectItem* waitingForHostNote MEMBER _waitingForHostNote REQUIRED)
    Q_PROPERTY(pw::CustomButton* startMatchButton MEMBER _startMatchButton REQUIRED)
    Q_PROPERTY(QString startButtonClickAudioClip MEMBER _startButtonClickAudioClip)

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;
    void OnBackButtonPressed() override;
    Task<> EnterTransition() override;
    Task<> ExitTransition() override;
    void OnPreEnterTransition() override;
    void OnPostEnterTransition() override;
    void OnPreExitTransition() override;

private:
    void OnToggleActiveButtonClicked();
    void OnMatchStateChanged(FriendlyMatchStateType state);
    Task<> CloseOnceTheStackIsFree();
    void UpdateView(bool isHost);
    void OnExitButtonClicked();
    void OnStartMatchClicked();

    Ref<RectItem> _screen, _openButtonXObject, _tabsParentTransform, _playButtonRootTransform, _waitingForHostNote;
    Ref<CustomButton> _toggleActiveButton, _exitButton, _startMatchButton;
    Template _exitMatchDialogPopup;
    AudioClip _startButtonClickAudioClip;
};

} // namespace pw
