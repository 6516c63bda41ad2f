import Pellowick
import "../Widgets"
import "Parts"

Tile {
    id: tile

    objectName: "LegendaryDeal"
    size: "1,430"
    color: "#f2901f"
    shines: false
    picture.margins: [14, 14, 14, 26]
    wares: [
        LegendaryBird { id: bird; anchor: Anchor.Left; position: Qt.point(tile.width * 0.2 - 170, 6) },
        RectItem {
            margins: [tile.width * 0.2 + 240, 34, 44, 44]

            Label { id: name; objectName: "SetName"; anchor: Anchor.TopEdge; margins: [0, 0, 250, 0]; size: "0,110"; align: Anchor.Left; fontSize: 92; bottomColor: "#ffe27a" }
            Label { id: traits; anchor: Anchor.TopEdge; margins: [0, 112, 0, 0]; size: "0,60"; align: Anchor.Left }
            RectItem {
                anchor: Anchor.TopLeft
                position: "0,-180"
                size: "0,64"

                RowLayout { spacing: 12 }
                Image { size: "64,64"; sprite: "Art/UI/Parts/Body.svg" }
                Image { size: "64,64"; sprite: "Art/UI/Parts/Wings.svg" }
                Image { size: "64,64"; sprite: "Art/UI/Parts/Palette.svg" }
                Image { size: "64,64"; sprite: "Art/UI/Parts/Trail.svg" }
                Image { size: "64,64"; sprite: "Art/UI/Parts/CupSound.svg" }
            }
            Pill {
                anchor: Anchor.BottomLeft
                position: "0,4"
                size: "0,84"

                RowLayout { padding: [16, 0, 30, 2]; spacing: 8 }
                Image { size: "60,60"; sprite: "Art/UI/Icons/Bux.svg" }
                Label { id: bux; localized: "SHOP_EXTRA_AMOUNT"; fontSize: 48 }
            }
            TimeLeft { id: timer; anchor: Anchor.TopRight; position: "0,-20"; size: "210,56" }
        },
        RectItem { anchor: Anchor.BottomRight; position: "-26,22"; size: "330,130"; PriceTag { id: tag } }
    ]
    notices: RectItem {
        anchor: Anchor.BottomRight
        position: "-26,22"
        size: "330,130"

        Pending { id: pending }
        Bought { id: bought }
    }

    LegendaryDealPurchaseButton {
        bodyObject: tile.body; currentPriceText: tag.label; paymentPendingGameObject: pending
        birdSkeletonSkin: bird.skin; timeRemainingDisplay: timer.display; purchasedOverlay: bought
        setIdText: name; buxAmountText: bux; numberOfTraitsText: traits
        dealDetailsPopup: "Shop/LegendaryDealDetails"
    }
}
