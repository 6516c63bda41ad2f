/*
 * Gives the single-player pages their shared fade, their tile clearing and the menu stack to
 * reopen on.
 */
#include "Scripts/UI/SinglePlayer/SinglePlayerMenuPanel.h"

#include "Platform/Tween/Tweens.h"

namespace pw {

PW_QML_BASE(SinglePlayerMenuPanel)

void SinglePlayerMenuPanel::ReturnTo(SinglePlayerPage page) {
    MenuTypes stack{"PlayerModeMenu", "SinglePlayerWorldSelectPanel"};
    // The pages are ordered by depth, so Holes passes both tests and gets all four menus, Courses
    // three and Worlds two.
    if (page >= SinglePlayerPage::Courses)
        stack.push_back("SinglePlayerCourseSelectPanel");
    if (page >= SinglePlayerPage::Holes)
        stack.push_back("SinglePlayerHoleSelectMenu");
    SetOverrideMenuStack("SkimmoMainMenuScene", std::move(stack));
}

void SinglePlayerMenuPanel::DestroyTiles(SceneObject& parent) {
    // Walks a copy, since destroying a tile at once can change the parent's own list during the
    // loop.
    for (SceneObject* tile : std::vector(parent.Children()))
        tile->DestroyImmediate();
}

Task<> SinglePlayerMenuPanel::FadeTo(float alpha) {
    Tweens::Kill(&GetCanvasGroup());
    return Tweens::Fade(&GetCanvasGroup(), alpha, 0.2f).AsTask();
}

} // namespace pw

#include "moc_SinglePlayerMenuPanel.cpp"
