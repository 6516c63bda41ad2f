/*
 * Ends the current game towards a chosen main menu screen, and formats hole titles.
 */
#include "Scripts/UI/Pause/HoleMenus.h"

#include "Scripts/DataManagement/Courses/Course.h"
#include "Scripts/Framework/Network/NetworkGameManager.h"
#include "Scripts/UI/Menus/MenuPanel.h"

namespace pw {

void LeaveForHoleSelection() {
    if (const auto game = NetworkGameManager::Singleton())
        game->ExitGame();
}

void LeaveForHome() {
    // Has to be set before the game is left, so that it is in place when the main menu loads.
    MenuPanel::SetOverrideMenuStack("SkimmoMainMenuScene", {"PlayerModeMenu"});
    LeaveForHoleSelection();
}

std::string HoleTitle(const Course& course, int holeIndex) {
    // The index counts from 0, so index 2 gives "3".
    return fmt::format("{0} {1}", course.LocalizedName.GetLocalizedString(), holeIndex + 1);
}

} // namespace pw
