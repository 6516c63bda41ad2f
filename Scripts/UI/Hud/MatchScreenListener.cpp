/*
 * Turns three match screen events into menu actions, subscribed once on creation, so that the
 * match can drive the menus without calling them directly.
 */
#include "Scripts/UI/Hud/MatchScreenListener.h"

#include "Scripts/Gameplay/Simulation/Match/MatchScreen.h"
#include "Scripts/UI/Menus/MenuPanel.h"
#include "Scripts/UI/Screen/MatchBackdrop.h"
#include "Scripts/UI/SinglePlayer/SinglePlayerMenuPanel.h"

namespace pw {

PW_QML_TYPE(MatchScreenListener)

void MatchScreenListener::OnCreated() {
    MatchScreen::ClearBackdropEvent.Subscribe(this, [] { MatchBackdrop::Clear(); });
    MatchScreen::CloseMenusEvent.Subscribe(this, [] { MenuPanel::ClearStackAsync(false); });
    // Any destination other than WorldSelection leads to the Courses page.
    MatchScreen::ReturningToMenuEvent.Subscribe(this, [](MatchScreen::MenuDestination destination) {
        const bool isWorlds = destination == MatchScreen::MenuDestination::WorldSelection;
        SinglePlayerMenuPanel::ReturnTo(isWorlds ? SinglePlayerPage::Worlds : SinglePlayerPage::Courses);
    });
}

} // namespace pw

#include "moc_MatchScreenListener.cpp"
