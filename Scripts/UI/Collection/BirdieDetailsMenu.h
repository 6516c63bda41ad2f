#pragma once

#include "Platform/Scene/Template.h"
#include "Scripts/UI/Collection/BirdiesMenuSlot.h"
#include "Scripts/UI/Menus/MenuPanel.h"

namespace pw {

/// The popup that shows one bird with its traits, and equips or releases it. A scene that shows birds has one.
class BirdieDetailsMenu : public MenuPanel {
    Q_OBJECT
    /// Active only while the menu is open.
    Q_PROPERTY(pw::RectItem* window MEMBER _window REQUIRED)
    Q_PROPERTY(QString itemSlotTemplate MEMBER _itemSlotTemplate REQUIRED)
    Q_PROPERTY(pw::BirdiesMenuSlot* birdieMenuSlot MEMBER _birdieMenuSlot REQUIRED)
    Q_PROPERTY(pw::CustomButton* closeButton MEMBER _closeButton REQUIRED)
    Q_PROPERTY(pw::CustomButton* releaseButton MEMBER _releaseButton REQUIRED)
    Q_PROPERTY(pw::CustomButton* equipButton MEMBER _equipButton REQUIRED)
    /// Holds the close button, and rests at an anchored x of 0.
    Q_PROPERTY(pw::RectItem* cornerHeaderParentTransform MEMBER _cornerHeaderParentTransform REQUIRED)
    Q_PROPERTY(pw::Label* xpText MEMBER _xpText REQUIRED)
    Q_PROPERTY(pw::RectItem* traitRow0 MEMBER _traitRow0 REQUIRED)
    Q_PROPERTY(pw::RectItem* traitRow1 MEMBER _traitRow1 REQUIRED)

public:
    /// The only way to open it; throws if the scene has none. The equipped bird, and one in an immutable slot, are
    /// never offered for release. After a release the stack starts afresh from its bottom menu.
    static void InitializeAndPush(const Bird& bird, bool shouldShowReleaseButton, bool shouldShowEquipButton,
                                  bool shouldShowCornerHeaderParent, bool forceCollectedView);

    bool IsRestorable() const override { return false; }

protected:
    void OnCreated() override;
    void OnBackButtonPressed() override;
    void OnPreEnterTransition() override;
    Task<> EnterTransition() override;
    Task<> ExitTransition() override;
    void OnPostExitTransition() override;

private:
    void Setup();
    void ClearSlots();
    Task<> PopInTraits();
    void UpdateButtons();
    Task<> OnEquipButtonClicked();
    void OnReleaseButtonClicked();
    Task<> ReleaseBird();

    Ref<RectItem> _window;
    Template _itemSlotTemplate;
    Ref<BirdiesMenuSlot> _birdieMenuSlot;
    Ref<CustomButton> _closeButton;
    Ref<CustomButton> _releaseButton;
    Ref<CustomButton> _equipButton;
    Ref<RectItem> _cornerHeaderParentTransform;
    Ref<Label> _xpText;
    Ref<RectItem> _traitRow0;
    Ref<RectItem> _traitRow1;

    Bird _bird;
    bool _shouldShowReleaseButton = false;
    bool _shouldShowEquipButton = false;
    bool _shouldShowCornerHeaderParent = false;
    bool _shouldShowAsCollected = false;
    Vec2 _startingSlotScale{1, 1};
};

} // namespace pw
