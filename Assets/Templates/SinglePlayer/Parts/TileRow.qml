import Pellowick

// A row of tiles that scrolls sideways, and is centred while it is short.
RectItem {
    id: view

    readonly property alias scroll: scroll

    raycastTarget: true

    ScrollView { id: scroll; content: tiles; horizontal: true }

    RectItem {
        id: tiles
        anchor: Anchor.LeftEdge
        size: "0,0"

        RowLayout { spacing: 36; padding: [60, 0, 40, 0] }
        LayoutElement { minSize: Qt.point(view.width, -1) }
    }
}
