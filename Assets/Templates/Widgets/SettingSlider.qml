import Pellowick

// A row with a name, a slider and a percentage. Put a VolumeSliderSettingUI or a ZoomSliderSettingUI inside it.
RectItem {
    property alias localized: name.localized
    property alias color: bar.color
    readonly property alias slider: bar.slider
    readonly property alias valueText: value

    size: Qt.point(960, Theme.thumb)

    DarkLabel { id: name; anchor: Anchor.Left; size: "220,70"; align: Anchor.Left }
    SliderBar { id: bar; objectName: "Slider"; anchor: Anchor.FillWidth; margins: [230, 0, 120, 0]; size: Qt.point(0, Theme.thumb) }
    DarkLabel { id: value; objectName: "Value"; anchor: Anchor.Right; size: "100,70"; align: Anchor.Right }
}
