import Pellowick
import "../Birds"
import "../Widgets"
import "Parts"

Tile {
    id: tile

    component Line: Label { size: "1,38"; fontSize: 32 }

    objectName: "MagicEgg"
    size: "1,570"
    wares: [
        Image { id: egg; position: Qt.point(-tile.width * 0.25, 84); size: "300,300"; rotation: 10 },
        BirdPortrait { id: bird; position: Qt.point(tile.width * 0.1, 92); size: "270,270" },
        Box {
            id: banner
            anchor: Anchor.TopLeft
            position: "-6,8"
            size: "170,68"
            rotation: 4
            radius: 20
            outline: 6
            lip: 7
            raycastTarget: false

            Label { id: rarity; margins: [14, 2, 14, 10]; localized: "UI_RARITY"; fontSize: 40 }
        },
        TimeLeft { id: timer; anchor: Anchor.TopRight; position: "-8,-4"; size: "150,48"; formatting: TimeRemainingDisplay.Abbreviated },
        Box {
            anchor: Anchor.BottomEdge
            margins: [24, 0, 24, 132]
            size: "0,126"
            color: "#901d2650"
            radius: 20
            raycastTarget: false

            ColumnLayout { stretch: true; padding: [10, 6] }
            Line { id: bodySet; objectName: "BodySet" }
            Line { id: wingSet; objectName: "WingSet" }
            Line { id: more; localized: "SHOP_DEAL_MORE"; fontSize: 28 }
        },
        PriceTag { id: tag }
    ]
    notices: Bought { id: bought }

    MagicEggPurchaseButton {
        bodyObject: tile.body; currentPriceText: tag.label; paymentPendingGameObject: tile.pending
        birdSkeletonSkin: bird.skin; timeRemainingDisplay: timer.display; purchasedOverlay: bought
        bannerText: rarity; bodyPartText: bodySet; wingPartText: wingSet; moreText: more
        bannerImage: banner; backgroundImage: tile.picture; halftoneImage: tile.picture.halftone; eggImage: egg
        rareEggSprite: "Art/Egg/Rare.svg"; epicEggSprite: "Art/Egg/Epic.svg"
    }
}
