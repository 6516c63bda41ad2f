import QtQuick
import Pellowick

// A number inside a ring that runs down.
Box {
    id: dial

    property color ringColor: Theme.yellow
    readonly property alias ring: ring
    readonly property alias label: seconds

    size: "150,150"
    color: Theme.ink
    radius: 999
    shadow: 8
    raycastTarget: false

    Box { margins: Theme.outline; color: "#46568f"; radius: 999; raycastTarget: false }
    Image {
        id: ring
        margins: Theme.outline - 1
        sprite: "Art/UI/Disc.svg"
        color: dial.ringColor
        fillMethod: Image.Anticlockwise
    }
    Box { margins: dial.height * 0.16; color: Theme.night; radius: 999; outline: 5; raycastTarget: false }
    Label { id: seconds; margins: dial.height * 0.2; fontSize: dial.height * 0.42 }
}
