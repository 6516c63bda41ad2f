/*
 * Builds a page's tiles on entry and destroys them once it has left the stack; derived classes
 * supply them in SetupButtons. The header's debug button is bound from entering until the page
 * starts to leave, so it acts on the page in front.
 */
#include "Scripts/UI/SinglePlayer/TileListPanel.h"

#include "Scripts/UI/MainMenu/MainMenuManager.h"
#include "Scripts/UI/SinglePlayer/LockableTile.h"

namespace pw {

PW_QML_BASE(TileListPanel)

void TileListPanel::OnPreEnterTransition() {
    SinglePlayerMenuPanel::OnPreEnterTransition();
    if (const auto header = MainMenuManager::Instance())
        header->DebugUnlockButton->OnClick.Subscribe(this, &TileListPanel::OnDebugUnlockButtonClicked);
    // Back from a page above, the tiles and the scroll position stay as they were.
    if (IsInStack() && _hasLoadedData)
        return;
    DestroyTiles(_scrollRect->Content());
    SetupButtons();
    _scrollRect->SetHorizontalNormalizedPosition(0);
    _scrollRect->StopMovement();
    _hasLoadedData = true;
}

void TileListPanel::OnPreExitTransition() {
    if (const auto header = MainMenuManager::Instance())
        header->DebugUnlockButton->OnClick.Unsubscribe(this);
}

void TileListPanel::OnPostExitTransition() {
    SinglePlayerMenuPanel::OnPostExitTransition();
    if (IsInStack())
        return;
    DestroyTiles(_scrollRect->Content());
    // Makes the next entry build the tiles again.
    _hasLoadedData = false;
}

void TileListPanel::OnDebugUnlockButtonClicked() {
    for (LockableTile* tile : _scrollRect->Content().GetComponentsInChildren<LockableTile>())
        tile->ForceUnlock();
}

} // namespace pw

#include "moc_TileListPanel.cpp"
