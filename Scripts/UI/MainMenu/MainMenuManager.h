#pragma once

#include "Scripts/UI/Buttons/CustomButton.h"
#include "Scripts/UI/Buttons/NotificationIndicator.h"
#include "Scripts/UI/Menus/MenuPanel.h"

namespace pw {

/// The main menu's header: four buttons that slide in and out as each entering menu asks. It also starts the music.
/// A button is shown at the middle of its parent.
class MainMenuManager : public Component {
    Q_OBJECT
    Q_PROPERTY(pw::CustomButton* backButton MEMBER BackButton REQUIRED)
    Q_PROPERTY(pw::CustomButton* debugUnlockButton MEMBER DebugUnlockButton REQUIRED)
    Q_PROPERTY(pw::CustomButton* hatcheryButton MEMBER HatcheryButton REQUIRED)
    Q_PROPERTY(pw::NotificationIndicator* hatcheryButtonNotificationCount MEMBER _hatcheryButtonNotificationCount)
    Q_PROPERTY(pw::CustomButton* settingsButton MEMBER _settingsButton REQUIRED)

public:
    static constexpr const char* SceneName = "SkimmoMainMenuScene";

    /// None outside the main menu.
    static Ref<MainMenuManager> Instance();

    Ref<CustomButton> BackButton;
    /// Inactive unless the game was started with `--debug-unlock`.
    Ref<CustomButton> DebugUnlockButton;
    Ref<CustomButton> HatcheryButton;

    void ShowBackButton(bool instant) { SetShown(Slot::Back, true, instant); }
    void HideBackButton(bool instant) { SetShown(Slot::Back, false, instant); }
    void ShowDebugUnlockButton(bool instant) { SetShown(Slot::DebugUnlock, true, instant); }
    void HideDebugUnlockButton(bool instant) { SetShown(Slot::DebugUnlock, false, instant); }
    void ShowHatcheryButton(bool instant) { SetShown(Slot::Hatchery, true, instant); }
    void HideHatcheryButton(bool instant) { SetShown(Slot::Hatchery, false, instant); }
    void ShowSettingsButton(bool instant) { SetShown(Slot::Settings, true, instant); }
    void HideSettingsButton(bool instant) { SetShown(Slot::Settings, false, instant); }

protected:
    void OnCreated() override;
    void OnStarted() override;

private:
    using Slot = MenuPanel::HeaderButton;

    RectItem& ItemOf(Slot slot) const;
    void SetShown(Slot slot, bool isShown, bool instant);
    void UpdateHatcheryNotificationCounter();
    void OnHatcheryButtonClicked();

    Ref<NotificationIndicator> _hatcheryButtonNotificationCount;
    Ref<CustomButton> _settingsButton;
};

} // namespace pw
