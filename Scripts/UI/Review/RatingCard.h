#pragma once

#include "Scripts/UI/Buttons/CustomButton.h"

namespace pw {

/// The review flow's card: five stars to choose from, a button that gives the rating, and a close button. The rating
/// stays on this device: only the log hears of it.
class RatingCard : public Component {
    Q_OBJECT
    /// How many stars are chosen; 0 for none yet.
    Q_PROPERTY(int stars MEMBER _stars NOTIFY Changed)
    Q_PROPERTY(bool isRated MEMBER _isRated NOTIFY Changed)
    /// Holds the five star buttons, the worst first.
    Q_PROPERTY(pw::RectItem* starRow MEMBER _starRow REQUIRED)
    Q_PROPERTY(pw::CustomButton* rateButton MEMBER _rateButton REQUIRED)
    Q_PROPERTY(pw::CustomButton* closeButton MEMBER _closeButton REQUIRED)

public:
    /// How long the thanks stay up before the card goes.
    static constexpr double ThanksSeconds = 1.2;

    /// The player is done with it, whether or not they rated.
    Event<> CloseRequested;

    void Close();

Q_SIGNALS:
    void Changed();

protected:
    void OnCreated() override;

private:
    void Choose(int stars);
    Routine Rate();

    Ref<RectItem> _starRow;
    Ref<CustomButton> _rateButton;
    Ref<CustomButton> _closeButton;
    int _stars = 0;
    bool _isRated = false;
};

} // namespace pw
