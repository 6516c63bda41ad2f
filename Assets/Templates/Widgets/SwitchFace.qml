import Pellowick

// The look of an on/off switch. The knob rests 30 units to either side of the middle.
RectItem {
    id: face

    property bool isOn: false
    // False if the control slides the knob itself.
    property bool placesKnob: true
    readonly property alias knob: knob

    size: Qt.point(170, Theme.thumb)

    Box {
        size: "148,72"
        color: face.isOn ? Theme.green : Theme.slate
        radius: 999
        outline: Theme.outline
        raycastTarget: false
    }
    Knob {
        id: knob
        position: Qt.point(!face.placesKnob ? 0 : face.isOn ? 30 : -30, 0)
    }
}
