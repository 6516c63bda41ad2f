import Pellowick

// Holds the tabs, on the right edge. Pages keep 260 clear for it.
RectItem {
    default property alias tabs: column.content

    Canvas { sortingOrder: 50 }
    ScreenSafeAreaConfiner {}

    RectItem {
        id: column
        anchor: Anchor.Right
        size: "190,0"

        ColumnLayout { spacing: 0; stretch: true }
        CachedDrawing {}
    }
}
