import Pellowick
import "../Collection"
import "../Widgets"
import "Parts"

RectItem {
    objectName: "DealDetails"

    Canvas { sortingOrder: 110 }
    CanvasGroup {}
    LegendaryDealDetailsPopup { dealPurchaseButton: deal; purchaseButton: buy; closeButton: close }

    TapToClose {}
    Panel {
        position: "0,-40"
        size: "1340,820"

        RectItem {
            id: view

            CanvasGroup { blocksRaycasts: false }
            LegendaryDealPurchaseButton {
                id: deal
                bodyObject: view; currentPriceText: buyFace.label; paymentPendingGameObject: pending
                birdSkeletonSkin: bird.skin; timeRemainingDisplay: timer.display; purchasedOverlay: bought
                setIdText: name; buxAmountText: bux; numberOfTraitsText: traits
            }

            Showcase {
                anchor: Anchor.TopEdge
                margins: [40, 40, 40, 0]
                size: "0,400"
                color: "#f2901f"
                outline: 6
                shines: false

                LegendaryBird { id: bird; position: "-400,0" }
                Label { id: name; position: "50,104"; size: "480,120"; fontSize: 96; bottomColor: "#ffe27a" }
                Label { id: traits; position: "50,10"; size: "480,60" }
                TimeLeft { id: timer; position: "60,-96" }
                RectItem {
                    position: "460,-10"
                    size: "290,320"

                    Image { anchor: Anchor.Top; size: "290,250"; sprite: "Art/Shop/BuxStacks.svg" }
                    Label { id: bux; anchor: Anchor.BottomEdge; size: "0,80"; localized: "SHOP_EXTRA_AMOUNT"; fontSize: 68; bottomColor: "#ffe27a" }
                }
            }
            RectItem {
                anchor: Anchor.TopEdge
                margins: [0, 460, 0, 0]
                size: "0,270"

                GridLayout { cellSize: "236,270"; rows: 1; spacing: 20 }
                PartTile {}
                PartTile {}
                PartTile {}
                PartTile {}
                PartTile {}
            }
        }
        RectItem {
            anchor: Anchor.Bottom
            pivot: "0.5,0.5"
            position: "0,4"
            size: "440,140"

            ButtonFace {
                id: buyFace
                objectName: "Buy"
                size: "420,128"
                color: Theme.green
                text: "…"
                shines: true

                CustomButton { id: buy; requiresOnline: true; interactable: deal.interactable }
            }
            Pending { id: pending }
            Bought { id: bought }
        }
        CloseFace { objectName: "Close"; CustomButton { id: close } }
    }
}
