import Pellowick

// A plate with a stopwatch on its left end.
Pill {
    id: pill

    readonly property alias hand: hand
    readonly property alias label: time

    Image {
        anchor: Anchor.Left
        position: Qt.point(-pill.height * 0.35, 0)
        size: Qt.point(pill.height * 1.5, pill.height * 1.5)
        sprite: "Art/UI/Stopwatch.svg"

        Image { id: hand; sprite: "Art/UI/ClockHand.svg"; rotation: 90 }
    }
    Label { id: time; margins: [pill.height, 0, 24, 2]; fontSize: pill.height * 0.58 }
}
