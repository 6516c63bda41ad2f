/*
 * Fills the scrolling row with a tile for each world the database lists, in that order, and fades
 * each one in; TileListPanel decides when.
 */
#include "Scripts/UI/SinglePlayer/SinglePlayerWorldSelectPanel.h"

#include "Scripts/DataManagement/Courses/LevelDatabase.h"
#include "Scripts/UI/SinglePlayer/WorldSelectButton.h"

namespace pw {

PW_QML_TYPE(SinglePlayerWorldSelectPanel)

void SinglePlayerWorldSelectPanel::SetupButtons() {
    for (const World* world : LevelDatabase::GetAllWorlds()) {
        auto& tile = AddTile<WorldSelectButton>();
        tile.Setup(*world);
        tile.FadeIn();
    }
}

} // namespace pw

#include "moc_SinglePlayerWorldSelectPanel.cpp"
