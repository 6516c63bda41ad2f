/*
 * Starting the game is tested from its launch arguments, through the boot steps, to the main menu.
 * The boot tests build a small state machine whose first state runs the given steps and then
 * enters a home state, and they read the log to see how each step ended. The menu tests load a
 * scene made from the real templates and drive it by taps and keys. Time passes only through the
 * step helpers, so a test has to step on before it can see the result of an animation or a
 * timeout.
 */
#include "Platform/Assets/Assets.h"
#include "Platform/Core/LogHook.h"
#include "Platform/Scene/Scenes.h"
#include "Scripts/App/GameApp.h"
#include "Scripts/Bootflow/SkimmoInitialization_State.h"
#include "Scripts/Bootflow/SplashScreenManager.h"
#include "Scripts/Framework/Session/ClientSessionManager.h"
#include "Scripts/Framework/StateMachine/FSM_Machine.h"
#include "Scripts/Gameplay/Simulation/Match/MatchScreen.h"
#include "Scripts/Infrastructure/Utilities/LaunchOptions.h"
#include "Scripts/UI/Dialogs/ConfirmationDialog.h"
#include "Scripts/UI/MainMenu/PlayerModeMenu.h"
#include "Tests/ScreenSupport/ScreenTest.h"

#include <CLI/CLI.hpp>
#include <QUrl>
#include <gmock/gmock.h>

namespace pw {
namespace {

using namespace std::chrono_literals;
using testing::Contains;
using testing::ContainsRegex;
using testing::HasSubstr;
using testing::StartsWith;

// Keeps a copy of each log message from construction on, so the tests can search the lines that
// the boot steps write.
class Boot : public ScreenTest {
protected:
    Boot() {
        LogHook::MessageReceived().Subscribe(this, [this](const LogEntry& entry) { _lines.push_back(entry.Message); });
    }

    // Shows a machine that starts in the boot state with these steps, written as QML list
    // elements. Entering the home state sets _isHome, which means that the boot has run through
    // its steps.
    void Start(const std::string& steps) {
        Show(R"(WorldObject {
            FSM_Machine { startingState: boot }
            WorldObject { SkimmoInitialization_State { id: boot; homeState: home; initializationSteps: [)" +
             steps + R"(] } }
            WorldObject { objectName: "Home"; FSM_State { id: home } }
        })");
        Find<FSM_State>("Home").EnterStateEvent.Subscribe(this, [this] { _isHome = true; });
    }

    std::vector<std::string> _lines;
    bool _isHome = false;
};

TEST_F(Boot, AStepThatFailsIsLoggedAndOneThatWaitsInVainGivesUp) {
    // The flag is static, so it is cleared here to give the second step something to wait for.
    SplashScreenManager::IsFinished = false;
    // There is no session to sign in to, and no splash.
    Start("AuthenticateUser {}, SplashScreenFinished {}");
    // The wait for the splash is given up about ten seconds in: at 9.5 the boot still stands, and
    // at 10.5 it has gone on.
    StepSeconds(9.5);
    EXPECT_FALSE(_isHome);
    StepSeconds(1);
    EXPECT_TRUE(_isHome);

    EXPECT_THAT(_lines, Contains(ContainsRegex("AuthenticateUser: Captured logs:\n.*Exception")));
    EXPECT_THAT(_lines, Contains(StartsWith("[INIT] [001/002] AuthenticateUser: Failed to finish step (")));
    // Giving up counts as a successful finish, so this step has no captured logs, unlike the
    // sign-in. Neither of them keeps the boot from reaching home.
    EXPECT_THAT(_lines, Contains(StartsWith("[INIT] [002/002] SplashScreenFinished: Successfully finished in ")));
    EXPECT_THAT(_lines, Not(Contains(HasSubstr("SplashScreenFinished: Captured"))));
    TakeLog("Exception");
}

TEST_F(Boot, GoesOnWhenTheServicesFailToStart) {
    WriteAsset("Templates/NoServices.qml", "WorldObject { SessionManager { productionEnvironmentConfig: "
                                           "EnvironmentConfigData { environmentName: 'test' } } }");
    Start("InitializeBrainCloud { brainCloudClientSessionManagerTemplate: 'NoServices' }");
    StepSeconds(1);
    // The step must still be waiting here, otherwise reaching home later would say nothing about
    // the services.
    ASSERT_FALSE(_isHome);
    SessionManager::Singleton()->InitializeServicesAsync();
    EXPECT_TRUE(StepUntil([&] { return _isHome; }));
}

TEST(LaunchOptions, NoOptionTakesTheLinkForOneOfItsValues) {
    const std::string link = "https://pellowick.example/game?lang=en&lobby=ZZZ999";
    // The arguments as typed, followed by the tutorials and the sandbox expected from them.
    struct Case {
        std::vector<std::string> Arguments;
        std::vector<std::string> Tutorials;
        std::optional<std::string> Sandbox;
    };
    // Tutorials may be joined by commas after an equals sign or follow as a single word, and the
    // link may come first or last. A sandbox without a path of its own falls back to
    // "Courses/Sandbox" instead of swallowing the link.
    for (const Case& launch : {Case{{"--completed-tutorials=welcome,first-egg", link}, {"welcome", "first-egg"}, {}},
                               Case{{"--completed-tutorials", "welcome", link}, {"welcome"}, {}},
                               Case{{link, "--completed-tutorials=welcome"}, {"welcome"}, {}},
                               Case{{"--sandbox", link}, {}, "Courses/Sandbox"},
                               Case{{"--sandbox", "Holes/Try.hole", link}, {}, "Holes/Try.hole"}}) {
        CLI::App commandLine;
        pw::LaunchOptions options;
        GameApp::AddOptions(commandLine, options);
        // CLI11 takes the arguments of a vector from its end, so they are handed over in reverse.
        std::vector<std::string> arguments(launch.Arguments.rbegin(), launch.Arguments.rend());
        commandLine.parse(arguments);
        const std::string shown = fmt::format("{}", fmt::join(launch.Arguments, " "));
        EXPECT_EQ(options.Link, link) << shown;
        EXPECT_EQ(options.CompletedTutorials, launch.Tutorials) << shown;
        EXPECT_EQ(options.Sandbox, launch.Sandbox) << shown;
    }
}

TEST(BootDurations, TurnToSecondsAtOne) {
    // Below a second the fraction is cut off and not rounded, so 999.5 never shows as "1000ms".
    // From one second on there are two rounded decimals, as 83.456 gives 83.46, with commas
    // between thousands.
    EXPECT_EQ(SkimmoInitialization_State::FormatDuration(999.5ms), "999ms");
    EXPECT_EQ(SkimmoInitialization_State::FormatDuration(1000ms), "1.00s");
    EXPECT_EQ(SkimmoInitialization_State::FormatDuration(83456ms), "83.46s");
    EXPECT_EQ(SkimmoInitialization_State::FormatDuration(1000000ms), "1,000.00s");
    EXPECT_EQ(SkimmoInitialization_State::FormatDuration(1234567890ms), "1,234,567.89s");
}

// Loads a menu scene with the header, two tabs, the landing menu and a bare shop panel. The
// persistent objects are created before the scene loads, and a second is stepped so that the
// entrance is over when a test begins.
class MainMenu : public ScreenTest {
protected:
    MainMenu() {
        GameApp::CreatePersistentObjects();
        WriteAsset("Scenes/Menus.qml",
                   R"(import ")" +
                       QUrl::fromLocalFile(Assets::FolderPath("Templates/MainMenu").c_str()).toString().toStdString() +
                       R"("
            Scene {
                Header { id: header }
                TabColumn { Tab { id: shop; objectName: "ShopTab" } Tab { id: home; objectName: "HomeTab" } }
                LandingMenu { objectName: "Landing"; homeButton: home.button }
                RectItem {
                    objectName: "Shop"
                    Canvas { sortingOrder: 10 } CanvasGroup {} GalleryMenu {} MenuOpener { button: shop.button }
                }
            })");
        Scenes::Load("Menus");
        StepSeconds(1);
    }
    // The hook is static and would otherwise carry a test's lambda over into the next test.
    ~MainMenu() override { MatchScreen::IsTutorialActive = {}; }

    // Looks only at the horizontal centre: something moved out past the left edge has its centre
    // at or below 0.
    bool IsOnScreen(std::string_view name) { return CenterOf(name).X > 0; }
    // The selected tab is taller than the others, and 220 lies between the two heights.
    bool StandsOut(std::string_view tab) { return Find(tab).Height() > 220; }
};

TEST_F(MainMenu, TabsAndHeaderFollowTheMenuAndHomeLeadsBack) {
    EXPECT_TRUE(StandsOut("HomeTab") && !StandsOut("ShopTab"));
    EXPECT_TRUE(IsOnScreen("SettingsButton"));
    EXPECT_FALSE(IsOnScreen("BackButton") || IsOnScreen("HatcheryButton"));

    Tap("ShopTab");
    // Too soon: the shop is still entering.
    Tap("HomeTab");
    StepSeconds(1);
    // The early tap on the home tab was ignored, not queued, so the shop is still the active menu
    // a second later.
    EXPECT_EQ(MenuPanel::ActiveMenu(), &Find<MenuPanel>("Shop"));
    EXPECT_TRUE(StandsOut("ShopTab") && !StandsOut("HomeTab"));
    EXPECT_FALSE(IsOnScreen("SettingsButton"));

    Tap("HomeTab");
    StepSeconds(1);
    // Going home takes the shop off the stack instead of putting the landing menu on top of it.
    EXPECT_THAT(MenuPanel::TraceStack(), testing::ElementsAre(&Find<MenuPanel>("Landing")));
    EXPECT_EQ(Find<CanvasGroup>("Landing").Alpha(), 1);
    EXPECT_TRUE(StandsOut("HomeTab") && !StandsOut("ShopTab"));
    EXPECT_TRUE(IsOnScreen("SettingsButton"));
}

TEST_F(MainMenu, TheBackKeyOnTheLandingMenuAsksToQuitExceptDuringATutorial) {
    // The cast gives null both for another kind of menu and when no menu is active, so either
    // counts as no question.
    const auto isQuestionOpen = [] { return dynamic_cast<ConfirmationDialog*>(MenuPanel::ActiveMenu()) != nullptr; };
    MatchScreen::IsTutorialActive = [] { return true; };
    PressKey(Qt::Key_Escape);
    StepSeconds(1);
    EXPECT_FALSE(isQuestionOpen());
    MatchScreen::IsTutorialActive = {};

    PressKey(Qt::Key_Escape);
    StepSeconds(1);
    EXPECT_TRUE(isQuestionOpen());
    // The question opens above the landing menu, which stays on the stack below it.
    EXPECT_THAT(MenuPanel::TraceStack(), Contains(&Find<MenuPanel>("Landing")));
}

} // namespace
} // namespace pw
