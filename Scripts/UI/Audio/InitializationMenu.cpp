/*
 * Sets the mixer's master, effects and music levels once, from a routine begun when the component
 * starts. Saved volumes are converted to decibels on the way.
 */
#include "Scripts/UI/Audio/InitializationMenu.h"

#include "Platform/Audio/AudioMixer.h"
#include "Scripts/Infrastructure/Settings/SettingsManager.h"

namespace pw {

PW_QML_TYPE(InitializationMenu)

Routine InitializationMenu::ApplyVolumes() {
    co_await EndOfFrame();
    AudioMixer& mixer = AudioMixer::Main();
    // Zero decibels leaves the mix as it is, neither louder nor quieter.
    mixer.SetFloat(AudioMixer::MasterVolume, 0);
    mixer.SetFloat(SettingsManager::EffectsVolumeKey, FloatSetting::ToDecibels(SettingsManager::EffectsVolume()));
    mixer.SetFloat(SettingsManager::MusicVolumeKey, FloatSetting::ToDecibels(SettingsManager::MusicVolume()));
}

} // namespace pw

#include "moc_InitializationMenu.cpp"
