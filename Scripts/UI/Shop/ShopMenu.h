#pragma once

#include "Platform/Scene/Template.h"
#include "Platform/Ui/ScrollView.h"
#include "Scripts/UI/MainMenu/MainMenuNavigationButton.h"
#include "Scripts/UI/Menus/MenuPanel.h"

namespace pw {

/// The main menu's shop tab: a column of rows, each with buttons among its children. The deals are laid out afresh on
/// every visit and when the store starts, and a row with nothing to offer is hidden.
class ShopMenu : public MenuPanel {
    Q_OBJECT
    Q_PROPERTY(pw::MainMenuNavigationButton* shopButton MEMBER _shopButton)
    Q_PROPERTY(pw::ScrollView* scrollRect MEMBER _scrollRect REQUIRED)
    Q_PROPERTY(pw::RectItem* buxRowTransform MEMBER _buxRowTransform REQUIRED)
    Q_PROPERTY(pw::RectItem* legendaryDealRowTransform MEMBER _legendaryDealRowTransform REQUIRED)
    Q_PROPERTY(pw::RectItem* magicEggRowTransform MEMBER _magicEggRowTransform REQUIRED)
    Q_PROPERTY(pw::RectItem* birdieSpaceRowTransform MEMBER _birdieSpaceRowTransform REQUIRED)
    Q_PROPERTY(QString legendaryDealButtonTemplate MEMBER _legendaryDealButtonTemplate REQUIRED)
    Q_PROPERTY(QString magicEggButtonTemplate MEMBER _magicEggButtonTemplate REQUIRED)
    /// Stands among the rows, and says why some are missing.
    Q_PROPERTY(pw::RectItem* storeClosedNotice MEMBER _storeClosedNotice REQUIRED)

public:
    /// Makes it the only menu, unless it is the active one already.
    Task<> OpenAsync();
    /// Brings a row to the middle and has its buttons hop. The shop takes no input meanwhile.
    void ScrollToItem(RectItem& target);
    void ScrollToBuxRow() { ScrollToItem(*_buxRowTransform); }
    void ScrollToBirdieSpaceRow() { ScrollToItem(*_birdieSpaceRowTransform); }

private:
    void OnStarted() override;
    void OnBackButtonPressed() override;
    void OnPreEnterTransition() override;
    Task<> EnterTransition() override;
    void OnPreExitTransition() override;
    Task<> ExitTransition() override;
    void OnPostExitTransition() override;

    void OnShopButtonClicked();
    void Restock();
    Routine RestockExpiredDeals();
    void SetupLegendaryDealButtons();
    void SetupMagicEggButtons();
    void DisableInvalidRows();

    Ref<MainMenuNavigationButton> _shopButton;
    Ref<ScrollView> _scrollRect;
    Ref<RectItem> _buxRowTransform, _legendaryDealRowTransform, _magicEggRowTransform, _birdieSpaceRowTransform;
    Template _legendaryDealButtonTemplate, _magicEggButtonTemplate;
    Ref<RectItem> _storeClosedNotice;
};

/// Opens the shop, and scrolls to one of its rows.
class GotoShopRowButton : public CustomButton {
    Q_OBJECT

protected:
    void OnCreated() override;
    virtual void ScrollToRow(ShopMenu& shop) const = 0;

private:
    Task<> GoToRow();
};

class GotoBuxShopButton : public GotoShopRowButton {
    Q_OBJECT

    void ScrollToRow(ShopMenu& shop) const override { shop.ScrollToBuxRow(); }
};

class GotoBirdieSpaceShopButton : public GotoShopRowButton {
    Q_OBJECT

    void ScrollToRow(ShopMenu& shop) const override { shop.ScrollToBirdieSpaceRow(); }
};

} // namespace pw
