#pragma once

#include "Platform/Core/String.h"
#include "Platform/Ui/Image.h"
#include "Scripts/UI/Buttons/CustomButton.h"

namespace pw {

/// Swaps the bird that has just hatched for another: free with premium, and otherwise for watching a video.
class ReRollEggButton : public CustomButton {
    Q_OBJECT
    Q_PROPERTY(pw::Image* iconImage MEMBER _iconImage REQUIRED)
    Q_PROPERTY(QString premiumIcon MEMBER _premiumIcon REQUIRED)
    Q_PROPERTY(QString watchAdIcon MEMBER _watchAdIcon REQUIRED)

public:
    /// Whether this player has any way to pay for a re-roll.
    static bool IsOffered();

    /// The re-roll is paid for.
    Event<> ReRollGranted;

protected:
    void OnCreated() override;
    void OnEnabled() override;

private:
    void RerollEgg() { ReRollGranted.Raise(); }
    Task<> OnRerollEggForAdClicked();

    Ref<Image> _iconImage;
    String _premiumIcon;
    String _watchAdIcon;
    /// Both as they were when the button appeared.
    bool _hasPurchasedPremium = false;
    bool _rewardedAdAvailable = false;
};

} // namespace pw
