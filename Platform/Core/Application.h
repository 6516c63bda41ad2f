#pragma once

#include "Platform/Core/Event.h"

#include <filesystem>

namespace pw {

/// The running program as the game sees it, and the points of a frame that platform services hook into.
class Application {
public:
    static constexpr bool IsDevelopmentBuild = PELLOWICK_DEVELOPMENT;
    /// The desktop build plays as a phone does.
    static constexpr bool IsMobilePlatform = true;

    /// Before any component updates: input and the network are read here.
    static inline Event<> FrameStarted;
    /// After the frame update and the waits, before the late update.
    static inline Event<> TweensUpdating;
    /// After destroyed objects are gone: the state that gets drawn and heard.
    static inline Event<> FrameEnded;
    /// The engine is going away and every object has been destroyed: services let go of what they hold.
    static inline Event<> ShuttingDown;

    static inline Event<> QuitRequested;
    static inline Event<bool> FocusChanged;
    static inline Event<bool> PauseChanged;

    /// The folder for everything that the game keeps between runs.
    static const std::filesystem::path& PersistentDataPath();
    static void SetPersistentDataPath(std::filesystem::path path);

    static int TargetFrameRate();
    /// 0 is uncapped.
    static void SetTargetFrameRate(int framesPerSecond);

    static bool IsInBackground();
    /// Going to the background loses focus and then pauses; coming back undoes both in reverse.
    static void SetInBackground(bool isInBackground);

    static void Quit() { QuitRequested.Raise(); }
};

} // namespace pw
