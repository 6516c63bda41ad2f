import Pellowick

// The bar along a tile's foot. It looks like a button, but the whole tile is one.
Box {
    property alias icon: icon.sprite
    readonly property alias label: price

    anchor: Anchor.BottomEdge
    margins: [16, 0, 16, 24]
    size: "0,90"
    color: Theme.green
    radius: 26
    outline: 5
    lip: 9
    sheen: 0.3
    raycastTarget: false

    RowLayout { padding: [14, 2, 14, 12]; spacing: 10 }
    Image { id: icon; active: sprite !== ""; size: "58,58" }
    Label { id: price; objectName: "Price"; text: "…"; fontSize: 48 }
}
