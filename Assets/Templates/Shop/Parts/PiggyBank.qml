import Pellowick

Tile {
    id: tile

    objectName: "PiggyBank"
    color: "#e9629b"
    wares: [
        Image { margins: [16, 78, 16, 162]; sprite: "Art/Shop/PiggyBank.svg" },
        BuxAmount { id: amount },
        Note { localized: "SHOP_PIGGY_NOTE" },
        PriceTag { id: tag }
    ]

    PiggyBankPurchaseButton {
        itemId: "PiggyBank"
        bodyObject: tile.body; currentPriceText: tag.label; paymentPendingGameObject: tile.pending
        bankBalanceTextLocalization: amount.label
    }
}
