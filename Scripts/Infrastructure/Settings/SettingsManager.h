#pragma once

#include "Scripts/Infrastructure/Settings/FloatSetting.h"

/// The player's settings. They are read from the player preferences on first use, and last as long as the engine.
namespace pw::SettingsManager {

/// The mixer parameters of the two volumes.
inline constexpr const char* EffectsVolumeKey = "sfx_volume";
inline constexpr const char* MusicVolumeKey = "bgm_volume";

FloatSetting& EffectsVolume();
FloatSetting& MusicVolume();
ControlsSetting& Controls();
FloatSetting& Zoom();
BoolSetting& ShouldShowLobbyCode();

} // namespace pw::SettingsManager
