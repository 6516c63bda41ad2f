import Pellowick
import "Parts"

RectItem {
    id: page

    property MainMenuNavigationButton tabButton

    objectName: "Shop"

    Canvas { sortingOrder: 10 }
    CanvasGroup {}
    ShopMenu {
        shopButton: page.tabButton
        scrollRect: scroll; buxRowTransform: bux
    }

    Box { color: "#c02a2a78"; raycastTarget: false }
    RectItem {
        ScreenSafeAreaConfiner {}

        RectItem {
            id: view
            objectName: "Shelves"
            margins: [0, 140, 260, 0]

            ScrollView { id: scroll; content: shelves; vertical: true }
            RectItem {
                id: shelves
                active: false
                anchor: Anchor.Top
                size: Qt.point(Math.min(view.width - 30, 1560), 0)

                ColumnLayout { stretch: true; spacing: 44; padding: [0, 72, 0, 50] }

                Shelf {
                    objectName: "EggRow"
                    localized: "SHOP_ROW_EGGS"
                    color: Theme.blue
                    signExtras: RectItem {
                        objectName: "MoreBux"
                        anchor: Anchor.Right
                        position: "0,8"
                        size: Qt.point(330, Theme.thumb)

                        GotoBuxShopButton { requiresOnline: true }
                        CustomButtonFeedback {}
                        PriceTag { margins: [0, 0, 0, 12]; size: "0,88"; color: "#1fb5b0"; icon: "Art/UI/Icons/Bux.svg"; label.localized: "SHOP_MORE_BUX" }
                    }

                    EggForBux { itemId: "EggCommon"; rarity: 0; sprite: "Art/Egg/Common.svg"; color: "#3f9f52" }
                    EggForBux { itemId: "EggRare"; rarity: 1; sprite: "Art/Egg/Rare.svg"; color: "#2470cf" }
                    EggForBux { itemId: "EggEpic"; rarity: 2; sprite: "Art/Egg/Epic.svg"; color: "#6a3cc4" }
                    EggForBux { itemId: "EggLegendary"; rarity: 3; sprite: "Art/Egg/Legend.svg"; color: "#e87b17" }
                }
                Shelf {
                    id: bux
                    objectName: "BuxRow"
                    localized: "SHOP_ROW_BUX"
                    color: "#1fb5b0"

                    VideoBux {}
                }
            }
        }
    }
    Image { anchor: Anchor.TopEdge; size: "0,192"; sprite: "Art/Shop/Awning.svg"; mode: Image.Tiled }
}
