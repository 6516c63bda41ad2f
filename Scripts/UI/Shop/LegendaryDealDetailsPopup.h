#pragma once

#include "Scripts/UI/Menus/MenuPanel.h"
#include "Scripts/UI/Shop/DealButtons.h"

namespace pw {

/// A legendary deal at full size, with the button that buys it. It is made for one showing, and destroys itself.
class LegendaryDealDetailsPopup : public MenuPanel {
    Q_OBJECT
    /// Only a view. It shows the bird, its traits, the Bux, the time left and the price.
    Q_PROPERTY(pw::LegendaryDealPurchaseButton* dealPurchaseButton MEMBER _dealPurchaseButton REQUIRED)
    Q_PROPERTY(pw::CustomButton* purchaseButton MEMBER _purchaseButton REQUIRED)
    Q_PROPERTY(pw::CustomButton* closeButton MEMBER _closeButton REQUIRED)

public:
    void Setup(const BrainCloudPromotion& promotion, std::function<void()> purchaseCallback);

    bool IsRestorable() const override { return false; }

private:
    Task<> EnterTransition() override;
    Task<> ExitTransition() override;
    void OnPostEnterTransition() override;
    void OnPostExitTransition() override;
    void OnBackButtonPressed() override;

    Ref<LegendaryDealPurchaseButton> _dealPurchaseButton;
    Ref<CustomButton> _purchaseButton;
    Ref<CustomButton> _closeButton;
};

} // namespace pw
