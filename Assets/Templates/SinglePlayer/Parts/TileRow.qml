import Pellowick

// A row of tiles that scrolls sideways, and is centred while it is short. Its sides cut the tiles off, so that none
// slides under the tabs; above and below it leaves room for a tile that swells or sparkles.
RectItem {
    id: row

    readonly property alias scroll: scroll

    RectItem {
        id: view
        margins: [0, -120, 0, -120]

        ScrollView { id: scroll; content: tiles; horizontal: true }

        RectItem {
            id: tiles
            anchor: Anchor.LeftEdge
            size: "0,0"

            RowLayout { spacing: 36; padding: [60, 0, 40, 0] }
            LayoutElement { minSize: Qt.point(row.width, -1) }
        }
    }
}
