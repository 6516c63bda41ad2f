/*
 * Declares the command line and brings the game up in stages. `AddOptions` binds options to a
 * `LaunchOptions`; the constructor starts Qt and copies them to `LaunchOptions::Current`, which
 * `Start` reads, so parsing has to be over by then. `Start` builds the persistent objects, loads
 * the first scene and shows the window. `Run` then opens the sound and hands over to
 * `Screen::Run`.
 */
#include "Scripts/App/GameApp.h"

#include "Platform/Core/Application.h"
#include "Platform/Scene/Scenes.h"
#include "Platform/Scene/Template.h"
#include "Platform/Services/Device/DeviceKeyStore.h"
#include "Platform/Ui/Screen.h"
#include "Scripts/Infrastructure/Utilities/Init.h"
#include "Scripts/Services/Ads/SkimmoAdsManager.h"
#include "Scripts/Services/Review/AppReviewManager.h"
#include "Scripts/UI/LevelUp/LevelUpMenu.h"
#include "Scripts/UI/Menus/BackButtonListener.h"
#include "Scripts/UI/Screen/ScreenChangeListener.h"

#include <CLI/CLI.hpp>

namespace pw {

namespace {

constexpr const char* Title = "Pellowick";
constexpr const char* DefaultSandbox = "Courses/Sandbox";

// `QGuiApplication` keeps references to the count and the array for as long as it lives, so they
// are static. The real command line is not handed to Qt; CLI11 parses it.
std::unique_ptr<QGuiApplication> StartQt() {
    static int argumentCount = 1;
    static char name[] = "pellowick";
    static char* arguments[] = {name, nullptr};
    Screen::Configure();
    QGuiApplication::setApplicationName(Title);
    return std::make_unique<QGuiApplication>(argumentCount, arguments);
}

void BringToFront() {
    QQuickWindow& window = *Screen::Window();
    // Clears the minimized bit alone, so a maximized or full-screen window stays so.
    window.setWindowStates(window.windowStates() & ~Qt::WindowMinimized);
    window.raise();
}

void AddQuickLaunchOptions(CLI::App& commandLine, LaunchOptions& options) {
    CLI::App& group = *commandLine.add_option_group("Development", "Start without the menus");
    auto* hole = group.add_option("--hole", options.Hole, "Play this hole, such as Courses/Meadow/FirstFlight/01");
    auto* host = group.add_option("--host", options.Host, "Host a lowest-flaps lobby on this address of the LAN");
    group.add_option("--players", options.Players, "As host, start a match whenever this many have gathered")
        ->check(CLI::Range(1, 8))
        ->needs(host);
    group.add_flag("--race", options.Race, "As host, play races instead")->needs(host);
    auto* join = group.add_option("--join", options.Join, "Join the lobby at this address")->excludes(hole, host);
    // Its value may be left out, and a link after it would then be taken for one. No level key or file has a "?".
    const auto keepLink = [&options](std::string& value) {
        // For `--sandbox` followed by an argument with a "?", `Link` receives that argument and
        // the sandbox falls back to Courses/Sandbox.
        if (value.find('?') != std::string::npos)
            options.Link = std::exchange(value, DefaultSandbox);
        // To CLI11, an empty string means that the value is accepted.
        return std::string();
    };
    // Given bare, the option takes its `default_str`.
    group.add_option("--sandbox", options.Sandbox, "Try out a level key or a .hole file, outside the courses")
        ->expected(0, 1)
        ->default_str(DefaultSandbox)
        ->transform(CLI::Validator(keepLink, ""))
        ->excludes(hole, host, join);
}

} // namespace

void GameApp::AddOptions(CLI::App& commandLine, LaunchOptions& options) {
    commandLine.add_option("link", options.Link, "A lobby link to follow, also in a game that is already running");
    commandLine.add_option("--data-dir", options.DataFolder, "Where progress and settings are kept");
    commandLine.add_option("--server", options.Server, "The backend's address, such as http://127.0.0.1:8080");
    commandLine.add_option("--port", options.Port, "The port on which games are hosted and joined");
    commandLine.add_option("--scene", options.Scene, "The scene to start in")->capture_default_str();
    // 1280x720 is split at the "x", and 1280 and 720 are each checked against 180 to 8192.
    commandLine.add_option("--size", options.WindowSize, "The window's size, such as 1280x720")
        ->delimiter('x')
        ->type_name("WIDTHxHEIGHT")
        ->check(CLI::Range(180, 8192));
    // Elsewhere these options are not registered, and their fields keep the values they came with.
    if (Application::IsDevelopmentBuild) {
        commandLine.add_flag("--debug-unlock", options.DebugUnlock, "Show the button that opens every course");
        commandLine.add_flag("--debug-rate", options.DebugRate, "Show the button that asks for a rating at once");
        commandLine.add_flag("--connect-panels", options.ConnectPanels, "Show the LAN, relay and matchmaking panels");
        commandLine.add_flag("--debug-smoothing", options.DebugSmoothing,
                             "Mark where each drawn bird is heading, and show the tick");
        // A list would otherwise go on taking arguments, the link among them.
        commandLine
            .add_option("--completed-tutorials", options.CompletedTutorials, "Leave these out: welcome,first-egg")
            ->delimiter(',')
            ->allow_extra_args(false);
        AddQuickLaunchOptions(commandLine, options);
    }
}

void GameApp::CreatePersistentObjects() {
    BackButtonListener::Initialize();
    ScreenChangeListener::Initialize();
    LevelUpMenu::Initialize();
    SkimmoAdsManager::ListenForPurchases();
    Instantiate("App/PersistentObjects").KeepAcrossScenes();
}

// `_qt` is the first member declared, so Qt exists before the engine is built, and outlives both
// it and the audio device.
GameApp::GameApp(const LaunchOptions& options) : _qt(StartQt()) {
    LaunchOptions::Current = options;
    if (!options.DataFolder.empty())
        Application::SetPersistentDataPath(std::filesystem::absolute(options.DataFolder));
    // Only a run on the default data folder uses the keyring.
    DeviceKeyStore::UsesKeyring = options.DataFolder.empty();
    Application::QuitRequested.Subscribe(this, [] { QCoreApplication::exit(); });
}

void GameApp::Start() {
    const LaunchOptions& options = LaunchOptions::Current;
    _links.emplace(options.Link);
    AppLinks::LinkOpened.Subscribe(this, [] { BringToFront(); });
    Init::Initialize();
    Screen::Resize({options.WindowSize.first, options.WindowSize.second});
    // Has to come before the scene, which may count on these objects.
    CreatePersistentObjects();
    Scenes::Load(options.Scene);
    AppReviewManager::Initialize();
    // Shown last: if loading the scene throws, this is not reached.
    Screen::Show(Title);
}

int GameApp::Run() {
    // Opened here and not in `Start`, so a program that steps the engine itself opens no audio
    // device.
    _sound = AudioDevice::Open();
    return Screen::Run();
}

} // namespace pw
