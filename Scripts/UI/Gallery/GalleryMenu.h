#pragma once

#include "Scripts/UI/Buttons/CustomButton.h"
#include "Scripts/UI/Menus/MenuPanel.h"

namespace pw {

/// A menu of the widget gallery: a popup over the dimmer if it has a button that opens it, and else a page.
class GalleryMenu : public MenuPanel {
    Q_OBJECT
    Q_PROPERTY(pw::CustomButton* openButton MEMBER _openButton)
    Q_PROPERTY(pw::RectItem* window MEMBER _window)

public:
    bool IsLandingMenu() const override { return !_openButton; }

protected:
    void OnCreated() override;
    Task<> EnterTransition() override;
    Task<> ExitTransition() override;

private:
    Ref<CustomButton> _openButton;
    Ref<RectItem> _window;
};

} // namespace pw
