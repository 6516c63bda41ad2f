import Pellowick

// A count or a "!" on its parent's top right corner. Hidden until its indicator is given one.
Box {
    readonly property alias indicator: indicator
    readonly property alias label: count

    active: false
    anchor: Anchor.TopRight
    pivot: "0.5,0.5"
    position: "-10,-10"
    size: "68,70"
    color: Theme.red
    radius: 999
    outline: Theme.outline - 1
    lip: 6
    sheen: 0.25
    raycastTarget: false

    NotificationIndicator { id: indicator; text: count }

    Label { id: count; margins: [8, 0, 8, 6]; text: "!"; fontSize: 40 }
}
