import Pellowick

RectItem {
    property alias localized: amount.localized
    readonly property alias label: amount

    anchor: Anchor.TopEdge
    margins: [24, 22, 24, 0]
    size: "0,68"

    RowLayout { spacing: 6 }
    Image { size: "52,52"; sprite: "Art/UI/Icons/Bux.svg" }
    Label { id: amount; objectName: "Amount"; localized: "SHOP_AMOUNT"; fontSize: 56; bottomColor: "#ffe27a" }
}
