#pragma once

#include "Platform/Scene/Template.h"
#include "Scripts/UI/Collection/TileMenu.h"
#include "Scripts/UI/MainMenu/MainMenuNavigationButton.h"

namespace pw {

/// The aviary, a tab of the main menu: a slot for each of its places, the birds first.
class BirdiesMenu : public TileMenu {
    Q_OBJECT
    Q_PROPERTY(pw::MainMenuNavigationButton* tabButton MEMBER _tabButton)
    Q_PROPERTY(QString birdSlotTemplate MEMBER _birdSlotTemplate REQUIRED)
    /// The collection binds itself to it. It rests at the middle of its parent.
    Q_PROPERTY(pw::CustomButton* collectionButton MEMBER _collectionButton REQUIRED)
    Q_PROPERTY(
        pw::NotificationIndicator* collectionNotificationIndicator MEMBER _collectionNotificationIndicator REQUIRED)
    /// If set, it follows the last slot.
    Q_PROPERTY(QString gotoBirdieSpaceShopButton MEMBER _gotoBirdieSpaceShopButton)

public:
    ButtonBehaviour HatcheryButtonDisplayBehaviour() const override { return ButtonBehaviour::Show; }

    /// Rebuilds the list at the end of the frame or, while the menu is closed, when it next enters.
    void UpdateModel();

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnBackButtonPressed() override;
    void OnPreEnterTransition() override;
    Task<> EnterTransition() override;
    void OnPreExitTransition() override;
    void OnPostExitTransition() override;

private:
    void OnTabClicked();
    Routine UpdateBirdiesModelRoutine();
    void RebuildIfStale();
    void UpdateCollectionNotificationCounter();

    Ref<MainMenuNavigationButton> _tabButton;
    Template _birdSlotTemplate;
    Ref<CustomButton> _collectionButton;
    Ref<NotificationIndicator> _collectionNotificationIndicator;
    Template _gotoBirdieSpaceShopButton;
    bool _isListStale = true;
    bool _isLeaving = false;
};

} // namespace pw
