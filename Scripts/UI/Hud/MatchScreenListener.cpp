#include "Scripts/UI/Hud/MatchScreenListener.h"

#include "Scripts/Gameplay/Simulation/Match/MatchScreen.h"
#include "Scripts/UI/Menus/MenuPanel.h"
#include "Scripts/UI/Screen/MatchBackdrop.h"

namespace pw {

PW_QML_TYPE(MatchScreenListener)

void MatchScreenListener::OnCreated() {
    MatchScreen::ClearBackdropEvent.Subscribe(this, [] { MatchBackdrop::Clear(); });
    MatchScreen::CloseMenusEvent.Subscribe(this, [] { MenuPanel::ClearStackAsync(false); });
}

} // namespace pw

#include "moc_MatchScreenListener.cpp"
