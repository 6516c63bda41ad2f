#pragma once

#include "Scripts/UI/Buttons/CustomButton.h"

namespace pw {

/// Pushes the menu on its object when a button elsewhere is clicked.
class MenuOpener : public Component {
    Q_OBJECT
    Q_PROPERTY(pw::CustomButton* button MEMBER _button REQUIRED)

protected:
    void OnCreated() override;

private:
    Ref<CustomButton> _button;
};

/// Leads from another scene to the main menu's shop.
class GotoEggShopButton : public CustomButton {
    Q_OBJECT

public:
    void OnSubmit() override;
};

} // namespace pw
