/*
 * Ties a slider and a label to a named FloatSetting while the row is enabled. The name is looked
 * up once, on creation; enabling binds and disabling unbinds, and without a match these steps are
 * skipped. The volume row adds the audio mixer as a third target.
 */
#include "Scripts/UI/Settings/SliderSettingUI.h"

#include "Platform/Audio/AudioMixer.h"
#include "Scripts/Infrastructure/Settings/SettingsManager.h"

namespace pw {

PW_QML_BASE(SliderSettingUI)
PW_QML_TYPE(ZoomSliderSettingUI)
PW_QML_TYPE(VolumeSliderSettingUI)

namespace {

FloatSetting* FindSetting(const std::string& name) {
    if (name == "EffectsVolume")
        return &SettingsManager::EffectsVolume();
    if (name == "MusicVolume")
        return &SettingsManager::MusicVolume();
    return name == "Zoom" ? &SettingsManager::Zoom() : nullptr;
}

} // namespace

void SliderSettingUI::OnCreated() {
    _floatSetting = FindSetting(_floatSettingName);
}

void SliderSettingUI::OnEnabled() {
    if (!_floatSetting)
        return;
    _floatSetting->Bind(_slider.Get(), SliderUpdateMode::CurrentValue);
    _floatSetting->Bind(_valueText.Get(), FloatSetting::ConvertFloatToPercentageWhole);
}

void SliderSettingUI::OnDisabled() {
    if (_floatSetting)
        _floatSetting->Unbind(_slider.Get(), _valueText.Get());
}

// Does nothing while the row is disabled, as the label is not bound then.
void SliderSettingUI::UpdateUI() {
    if (_floatSetting && IsActiveAndEnabled())
        _floatSetting->Update(_valueText.Get());
}

void VolumeSliderSettingUI::OnEnabled() {
    SliderSettingUI::OnEnabled();
    // The base returns quietly on an unknown name, so null has to be tested again here.
    if (_floatSetting)
        _floatSetting->Bind(&AudioMixer::Main(), _volumeMixerKey);
}

void VolumeSliderSettingUI::OnDisabled() {
    SliderSettingUI::OnDisabled();
    if (_floatSetting)
        _floatSetting->Unbind(&AudioMixer::Main());
}

} // namespace pw

#include "moc_SliderSettingUI.cpp"
