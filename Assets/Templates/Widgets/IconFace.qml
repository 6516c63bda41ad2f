import Pellowick

// The look of a square button that shows only an icon.
ButtonFace {
    size: Qt.point(Theme.thumb + 8, Theme.thumb + 8)
}
