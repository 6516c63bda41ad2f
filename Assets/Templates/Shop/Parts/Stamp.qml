import Pellowick

// Says why a tile cannot be bought.
Box {
    property alias icon: icon.sprite
    property alias localized: caption.localized

    active: false
    anchor: Anchor.BottomEdge
    margins: [4, 0, 4, 14]
    size: "0,112"
    rotation: 3
    radius: 28
    outline: 6
    lip: 9
    sheen: 0.25
    raycastTarget: false

    RowLayout { padding: [10, 6, 14, 14]; spacing: 4 }
    Image { id: icon; size: "52,52" }
    Label { id: caption; wrap: true; fontSize: 34 }
}
