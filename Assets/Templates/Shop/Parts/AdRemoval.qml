import Pellowick

Tile {
    id: tile

    objectName: "AdRemoval"
    color: "#5b6fe0"
    wares: [
        Image { id: tv; position: "0,44"; size: "380,330"; sprite: "Art/Shop/NoAds.svg" },
        Heading { localized: "SHOP_NO_ADS" },
        Note { localized: "SHOP_NO_ADS_NOTE" },
        PriceTag { id: tag }
    ]
    notices: Bought { id: bought }

    AdRemovalPurchaseButton {
        itemId: "AdRemoval"
        bodyObject: tile.body; currentPriceText: tag.label; paymentPendingGameObject: tile.pending
        tvImage: tv; purchasedOverlay: bought
    }
}
