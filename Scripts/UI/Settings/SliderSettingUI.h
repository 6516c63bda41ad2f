#pragma once

#include "Platform/Ui/Label.h"
#include "Platform/Ui/Slider.h"

namespace pw {

class FloatSetting;

/// A row that changes a setting with a slider, and shows it as a percentage.
class SliderSettingUI : public Component {
    Q_OBJECT
    Q_PROPERTY(pw::Slider* slider MEMBER _slider REQUIRED)
    Q_PROPERTY(pw::Label* valueText MEMBER _valueText REQUIRED)
    /// "EffectsVolume", "MusicVolume" or "Zoom". With any other name the row does nothing.
    Q_PROPERTY(QString floatSettingName MEMBER _floatSettingName REQUIRED)

public:
    void UpdateUI();

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    Ref<FloatSetting> _floatSetting;

private:
    Ref<Slider> _slider;
    Ref<Label> _valueText;
    String _floatSettingName;
};

class ZoomSliderSettingUI : public SliderSettingUI {
    Q_OBJECT
};

/// Also keeps a parameter of the mixer in step.
class VolumeSliderSettingUI : public SliderSettingUI {
    Q_OBJECT
    Q_PROPERTY(QString volumeMixerKey MEMBER _volumeMixerKey REQUIRED)

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    String _volumeMixerKey;
};

} // namespace pw
