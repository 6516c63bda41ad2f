#pragma once

#include "Platform/Ui/Label.h"
#include "Scripts/UI/Buttons/CustomButton.h"
#include "Scripts/UI/Menus/MenuPanel.h"

namespace pw {

/// The frame round the setting rows, with the app's version and the account's id.
class SettingsMenu : public MenuPanel {
    Q_OBJECT
    /// Holds the rows, and is active only while the menu is open: they refresh when they are enabled.
    Q_PROPERTY(pw::RectItem* window MEMBER _window REQUIRED)
    Q_PROPERTY(pw::CustomButton* openButton MEMBER _openButton)
    Q_PROPERTY(pw::CustomButton* playerIdButton MEMBER _playerIdButton REQUIRED)
    Q_PROPERTY(pw::CustomButton* closeButton MEMBER _closeButton REQUIRED)
    Q_PROPERTY(pw::Label* versionText MEMBER _versionText REQUIRED)
    Q_PROPERTY(pw::Label* playerIdText MEMBER _playerIdText REQUIRED)
    Q_PROPERTY(pw::CanvasGroup* copiedNote MEMBER _copiedNote REQUIRED)

public:
    /// For the ad library: the id has been tapped ten times.
    static inline Event<> AdTestSuiteRequested;

    /// "N/A" without a session.
    static std::string ShownAccountId();

protected:
    void OnCreated() override;
    void OnBackButtonPressed() override;

    Task<> EnterTransition() override;
    Task<> ExitTransition() override;
    void OnPreEnterTransition() override;
    void OnPostExitTransition() override;

private:
    Routine OnOpenButtonClicked();
    void OnCloseButtonClicked();
    void OnPlayerIdButtonClicked();
    void SetVersionText();
    void SetPlayerIdText();

    Ref<RectItem> _window;
    Ref<CustomButton> _openButton;
    Ref<CustomButton> _playerIdButton;
    Ref<CustomButton> _closeButton;
    Ref<Label> _versionText;
    Ref<Label> _playerIdText;
    Ref<CanvasGroup> _copiedNote;
    int _idButtonNumClicks = 0;
};

} // namespace pw
