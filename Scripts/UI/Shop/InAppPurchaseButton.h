#pragma once

#include "Platform/Ui/Label.h"
#include "Scripts/UI/Account/BusyOverlay.h"
#include "Scripts/UI/Buttons/CustomButton.h"

namespace pw {

/// One thing that the shop sells. It is grey and takes no taps while it is not on offer. Offline it is grey too, and a
/// tap only explains why.
class InAppPurchaseButton : public CustomButton {
    Q_OBJECT
    Q_PROPERTY(QString itemId MEMBER ItemId)
    Q_PROPERTY(pw::Label* currentPriceText MEMBER _currentPriceText REQUIRED)
    /// What is greyed. Notices that have to stay readable lie outside it.
    Q_PROPERTY(pw::RectItem* bodyObject MEMBER _bodyObject REQUIRED)

public:
    /// Whether a purchase holds the screen. Menus leave the back key alone meanwhile.
    static bool IsPurchasing();

    InAppPurchaseButton() { _requiresOnline = true; }

    /// The backend's id.
    String ItemId;

protected:
    void OnCreated() override;
    void OnSessionStatusChanged(const SessionStatus&, const SessionStatus&) override;

    /// Looks the item up and shows it.
    virtual void RefreshProductData() = 0;
    virtual void UpdatePrice() = 0;
    virtual Task<> PurchaseItemAsync() = 0;
    virtual bool IsOnOffer() const = 0;
    virtual void OnTapped() { PurchaseItemAsync(); }

    virtual void UpdateAvailability();
    void SetGreyed(bool isGreyed);
    /// Dims the screen behind a spinner, until `ReleaseScreen` gives the dimmer back as it was.
    void OnPrePurchaseItem();
    void ReleaseScreen() const { _overlay.Restore(); }
    /// Only while the shop is the active menu.
    static void ShowError(const std::exception& error);

    Ref<Label> _currentPriceText;

private:
    Ref<RectItem> _bodyObject;
    BusyOverlay _overlay;
};

} // namespace pw
