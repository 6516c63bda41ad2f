import Pellowick

// The look of the round button on a Panel's top right corner.
ButtonFace {
    anchor: Anchor.TopRight
    pivot: "0.72,0.72"
    size: Qt.point(Theme.thumb - 8, Theme.thumb - 4)
    radius: 999
    color: Theme.red
    icon: "Art/UI/Icons/Close.svg"
    sound: "Ui/Back"
}
