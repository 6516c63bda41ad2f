#pragma once

#include "Platform/Ui/Label.h"
#include "Platform/Ui/Slider.h"
#include "Scripts/UI/Buttons/CustomButton.h"
#include "Scripts/UI/Buttons/CustomButtonFeedback.h"
#include "Scripts/UI/Menus/MenuPanel.h"

namespace pw {

/// Asks for the player's age on a slider. There is no way out but to answer.
class AgeGatePopup : public MenuPanel {
    Q_OBJECT
    Q_PROPERTY(pw::CustomButton* confirmButton MEMBER _confirmButton REQUIRED)
    Q_PROPERTY(pw::Slider* slider MEMBER _slider REQUIRED)

public:
    /// With an age of at least 1.
    Event<int> PlayerConfirmedAgeEvent;

protected:
    void OnCreated() override;
    void OnBackButtonPressed() override {}
    Task<> EnterTransition() override { return {}; }
    Task<> ExitTransition() override { return {}; }

private:
    void OnAgeSliderUpdated(float value) { OnAgeUpdated(FloorToInt(value)); }
    void OnAgeUpdated(int age);
    void OnConfirmButtonPressed();

    Ref<CustomButton> _confirmButton;
    Ref<Slider> _slider;
    Ref<CustomButtonFeedback> _confirmButtonButtonFeedback;
};

/// Shows the age that a slider stands at.
class AgeGateSlider : public Component {
    Q_OBJECT
    Q_PROPERTY(pw::Label* txtAge MEMBER _txtAge REQUIRED)
    Q_PROPERTY(pw::Slider* slider MEMBER _slider REQUIRED)

public:
    /// This age and all above it read alike.
    static constexpr int AGE_CAP = 50;

protected:
    void OnCreated() override;

private:
    void OnSliderUpdated();

    Ref<Label> _txtAge;
    Ref<Slider> _slider;
};

} // namespace pw
