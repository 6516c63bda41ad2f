import QtQuick
import Pellowick

// A slider. Without its knob it is a progress bar, and takes no input.
RectItem {
    id: bar

    property color color: Theme.yellow
    property bool hasKnob: true
    readonly property alias slider: slider

    size: Qt.point(560, hasKnob ? Theme.thumb : 56)

    Slider {
        id: slider
        interactable: bar.hasKnob
        fill: fill
        handle: knob
    }

    Box {
        anchor: Anchor.FillWidth
        size: "0,56"
        color: Theme.night
        radius: 999
        outline: Theme.outline
        raycastTarget: false

        // The fill's round left end lies outside the part that grows.
        RectItem {
            margins: [49, 7, 7, 7]

            Box {
                id: fill
                objectName: "Fill"
                pivot: "1,0.5"
                anchor: Anchor.Fill
                size: "42,0"
                color: bar.color
                radius: 999
                lip: 8
                sheen: 0.3
                raycastTarget: false
            }
        }
    }
    RectItem {
        margins: [40, 0]
        active: bar.hasKnob

        Knob { id: knob; objectName: "Handle" }
    }
}
