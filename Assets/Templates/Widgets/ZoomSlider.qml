import Pellowick

// The slider row for how far the game camera zooms out.
SettingSlider {
    id: row

    localized: "SETTING_ZOOM"
    color: Theme.sky

    ZoomSliderSettingUI { slider: row.slider; valueText: row.valueText; floatSettingName: "Zoom" }
}
