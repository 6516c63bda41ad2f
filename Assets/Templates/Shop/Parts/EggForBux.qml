import Pellowick

Tile {
    id: tile

    property alias itemId: button.itemId
    property alias rarity: button.rarity
    property alias sprite: art.sprite

    objectName: itemId
    size: "1,470"
    wares: [
        Image { id: art; position: "0,38"; size: Qt.point(Math.min(tile.width * 1.2, 370), 370) },
        Heading { id: name; fontSize: 44 },
        Note { id: promise },
        PriceTag { id: tag; color: Theme.yellow; icon: "Art/UI/Icons/Bux.svg" }
    ]

    NormalEggPurchaseButton {
        id: button
        bodyObject: tile.body; currentPriceText: tag.label
        nameText: name; promiseText: promise
    }
}
