import Pellowick

Tile {
    id: tile

    objectName: "BirdieSpace"
    size: "1,320"
    color: "#4db4f0"
    shines: false
    picture.margins: [14, 14, 14, 26]
    wares: [
        Image { anchor: Anchor.Left; position: "44,10"; size: "310,268"; sprite: "Art/Shop/Birdhouses.svg" },
        Label { id: count; margins: [380, 50, 380, 160]; align: Anchor.Left; localized: "SHOP_SPACE_COUNT"; fontSize: Theme.titleSize },
        Label { margins: [380, 160, 380, 56]; align: Anchor.TopLeft; localized: "SHOP_SPACE_NOTE"; wrap: true; fontSize: 38 },
        RectItem { anchor: Anchor.Right; position: "-30,0"; size: "330,130"; PriceTag { id: tag } }
    ]
    notices: RectItem { anchor: Anchor.Right; position: "-30,0"; size: "330,130"; Pending { id: pending } }

    BirdieSpacePurchaseButton {
        itemId: "BirdieSpace"
        bodyObject: tile.body; currentPriceText: tag.label; paymentPendingGameObject: pending
        quantityDescriptionTextLocalization: count
    }
}
