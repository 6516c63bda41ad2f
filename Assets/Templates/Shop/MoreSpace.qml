import Pellowick
import "Parts"

// The last place of the aviary, which leads to more.
RectItem {
    objectName: "MoreSpace"
    size: "390,500"

    LayoutElement { minSize: "390,-1" }
    GotoBirdieSpaceShopButton { requiresOnline: true }
    CustomButtonFeedback { targetTransform: card }

    Box {
        id: card
        color: Theme.night
        radius: 48
        outline: Theme.outline
        lip: 14
        shadow: 16
        raycastTarget: false

        Showcase { margins: [18, 18, 18, 132]; color: "#4db4f0"; Image { margins: 16; sprite: "Art/Shop/Birdhouse.svg" } }
        PriceTag { margins: [22, 0, 22, 30]; label.localized: "SHOP_MORE_SPACE" }
    }
}
