import Pellowick

// A slider row for the volume of one mixer group, kept in the float setting of that name.
SettingSlider {
    id: row

    property string floatSettingName
    property string volumeMixerKey

    VolumeSliderSettingUI {
        slider: row.slider; valueText: row.valueText
        floatSettingName: row.floatSettingName; volumeMixerKey: row.volumeMixerKey
    }
}
