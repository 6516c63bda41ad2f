#include "Tools/Bench/LandingMenu.h"

#include "Platform/Scene/Scenes.h"
#include "Platform/Scene/Template.h"
#include "Platform/Ui/Screen.h"
#include "Scripts/App/GameApp.h"
#include "Scripts/DataManagement/Courses/LevelDatabase.h"
#include "Scripts/Infrastructure/Utilities/LaunchOptions.h"
#include "Scripts/UI/Menus/MenuPanel.h"
#include "Scripts/UI/SinglePlayer/HoleSelectButton.h"

namespace pw {

void OpenTheLandingMenu() {
    LaunchOptions::Current.Port = 0;
    Screen::Resize({1280, 720});
    Screen::Show("Pellowick bench");
    GameApp::CreatePersistentObjects();
    Instantiate("App/AppFlow");
    // A benchmark before may have left a hole, which asks the menus to open on its page when they next load.
    MenuPanel::SetOverrideMenuStack({}, {});
    Scenes::Load("SkimmoMainMenuScene");
}

void StartHole(int index) {
    const Course& course = *LevelDatabase::AllCourses().front();
    HoleSelectButton::StartHole(course.Holes[index % course.HoleCount()], course);
}

} // namespace pw
