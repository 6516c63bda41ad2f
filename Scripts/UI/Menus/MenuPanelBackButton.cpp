/*
 * Lets the ordinary button handle the submit first, then pops the top menu if the button is
 * usable.
 */
#include "Scripts/UI/Menus/MenuPanelBackButton.h"

#include "Scripts/UI/Menus/MenuPanel.h"

namespace pw {

PW_QML_TYPE(MenuPanelBackButton)

void MenuPanelBackButton::OnSubmit() {
    CustomButton::OnSubmit();
    if (IsUsable())
        MenuPanel::PopAsync(_playEnterTransition, _playExitTransition);
}

} // namespace pw

#include "moc_MenuPanelBackButton.cpp"
