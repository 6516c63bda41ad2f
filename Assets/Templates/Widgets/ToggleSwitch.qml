import Pellowick

// A switch, with the name of its state to its left.
RectItem {
    property alias isOn: toggle.isOn
    property alias group: toggle.group
    property alias textWhenOn: toggle.onStateLocalizedString
    property alias textWhenOff: toggle.offStateLocalizedString
    readonly property alias toggle: toggle
    readonly property alias label: name

    size: Qt.point(400, Theme.thumb)

    CustomToggle {
        id: toggle
        checkmarkTransform: face.knob
        nameTextLocalization: name
    }

    DarkLabel { id: name; margins: [0, 0, 184, 0]; align: Anchor.Right }
    SwitchFace { id: face; anchor: Anchor.Right; isOn: toggle.isOn; placesKnob: false }
}
