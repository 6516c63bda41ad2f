import Pellowick
import "../../Widgets"

Tile {
    objectName: "VideoBux"
    color: "#3fb35a"
    wares: [
        Box { id: shade; margins: [14, 14, 14, 122]; radius: 28; color: "#a01d2650"; raycastTarget: false },
        Image { id: gift; margins: [16, 78, 16, 162]; sprite: "Art/Shop/Gift.svg" },
        Image { id: centre; margins: [16, 96, 16, 150] },
        Heading { localized: "SHOP_VIDEO" },
        BuxAmount { id: amount; anchor: Anchor.BottomEdge; margins: [24, 0, 24, 124]; localized: "SHOP_EXTRA_AMOUNT" },
        PriceTag { id: bar; color: Theme.blue; label.text: "" },
        RectItem {
            anchor: Anchor.BottomEdge
            margins: [30, 0, 30, 34]
            size: "0,78"

            RowLayout { spacing: 10 }
            Image { id: icon; size: "68,62" }
            Label { id: caption; fontSize: 46 }
        },
        TimeLeft { id: timer; objectName: "Cooldown"; active: false; anchor: Anchor.Bottom; position: "10,38"; color: Theme.ink }
    ]

    RewardedVideoBuxButton {
        buxRewardAmountLocalization: amount.label; buxRewardCornerGameObject: amount
        lowerText: caption; lowerTextBackgroundImage: bar; lowerTextIconImage: icon
        watchAdIconGameObject: gift; shade: shade; centerIconImage: centre
        premiumIconSprite: "Art/UI/Icons/Crown.svg"; adIconSprite: "Art/Shop/Video.svg"
        timeDisplay: timer.display
    }
}
