#pragma once

#include "Scripts/Tutorial/TutorialData.h"

namespace pw {

/// Leaves the match, and fails if there is none.
class ExitGameplay : public ITutorialCompleteAction {
    Q_OBJECT
    /// Opens the main menu on its landing menu.
    Q_PROPERTY(bool forceStackMainMenu MEMBER _forceStackMainMenu)

private:
    Task<> Run() override;

    bool _forceStackMainMenu = false;
};

/// Goes to the main menu, from a match or any other scene, and opens the aviary if the player is signed in.
class LoadBirdieMenu : public ITutorialCompleteAction {
    Q_OBJECT

private:
    Task<> Run() override;
};

class LoadMainMenu : public ITutorialCompleteAction {
    Q_OBJECT

private:
    Task<> Run() override;
};

} // namespace pw
