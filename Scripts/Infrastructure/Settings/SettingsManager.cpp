/*
 * Holds the one set of settings behind the accessors. The first call to any of them builds the
 * whole set, and shutdown destroys it.
 */
#include "Scripts/Infrastructure/Settings/SettingsManager.h"

#include "Platform/Core/Application.h"

namespace pw::SettingsManager {
namespace {

struct Settings : Mortal {
    FloatSetting EffectsVolume{"EffectsVolume", 0.8f};
    FloatSetting MusicVolume{"MusicVolume", 0.6f};
    ControlsSetting Controls{"Controls", ControlType::ButtonsOnly};
    FloatSetting Zoom{"Zoom", 0.75f};
    BoolSetting ShouldShowLobbyCode{"ShouldShowLobbyCode", true};
};

Settings& Current() {
    static std::optional<Settings> settings;
    // The subscription is made together with the settings, so each set has its own reset.
    // References from the accessors end with that reset and must not be used after it.
    if (!settings)
        Application::ShuttingDown.Subscribe(&settings.emplace(), [] { settings.reset(); });
    return *settings;
}

} // namespace

FloatSetting& EffectsVolume() {
    return Current().EffectsVolume;
}

FloatSetting& MusicVolume() {
    return Current().MusicVolume;
}

ControlsSetting& Controls() {
    return Current().Controls;
}

FloatSetting& Zoom() {
    return Current().Zoom;
}

BoolSetting& ShouldShowLobbyCode() {
    return Current().ShouldShowLobbyCode;
}

} // namespace pw::SettingsManager
