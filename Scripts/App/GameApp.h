#pragma once

#include "Platform/Audio/AudioDevice.h"
#include "Platform/Scene/Engine.h"
#include "Platform/Services/Device/AppLinks.h"
#include "Scripts/Infrastructure/Utilities/LaunchOptions.h"

#include <QGuiApplication>

namespace CLI {
class App;
}

namespace pw {

/// The whole game: Qt, the engine, the window and the objects that outlive scenes. A tool that steps the clock itself
/// leaves out `Run`, and calls `Engine::Step` and Qt's event processing.
class GameApp : public Mortal {
public:
    /// Adds the game's own options to a program's command line; parsing it fills `options`.
    static void AddOptions(CLI::App& commandLine, LaunchOptions& options);
    /// What every scene may count on. Needs a running engine.
    static void CreatePersistentObjects();

    explicit GameApp(const LaunchOptions& options);

    /// Runs the start-up hooks, opens the window and loads the first scene. Throws if that cannot be loaded.
    void Start();
    /// Plays, with sound, on the real clock until the game quits, and gives the exit code.
    int Run();

private:
    std::unique_ptr<QGuiApplication> _qt;
    std::unique_ptr<AudioDevice> _sound;
    Engine _engine;
    std::optional<AppLinks> _links;
};

} // namespace pw
