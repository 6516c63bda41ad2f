import Pellowick

Tile {
    id: tile

    property alias itemId: button.itemId
    property alias sprite: art.sprite

    objectName: itemId
    size: "1,410"
    color: "#1fb5b0"
    wares: [
        Image { id: art; margins: [16, 84, 16, 126] },
        BuxAmount { id: amount },
        PriceTag { id: tag }
    ]

    BuxPackPurchaseButton {
        id: button
        bodyObject: tile.body; currentPriceText: tag.label; paymentPendingGameObject: tile.pending
        buxRewardAmountLocalization: amount.label
    }
}
