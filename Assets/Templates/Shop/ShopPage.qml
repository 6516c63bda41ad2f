import Pellowick
import "../Widgets"
import "Parts"

RectItem {
    id: page

    property MainMenuNavigationButton tabButton

    objectName: "Shop"

    Canvas { sortingOrder: 10 }
    CanvasGroup {}
    ShopMenu {
        shopButton: page.tabButton
        scrollRect: scroll; storeClosedNotice: closed
        buxRowTransform: bux; legendaryDealRowTransform: legendary; magicEggRowTransform: daily; birdieSpaceRowTransform: space
        legendaryDealButtonTemplate: "Shop/LegendaryDeal"; magicEggButtonTemplate: "Shop/MagicEgg"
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

                RectItem {
                    id: closed
                    objectName: "StoreClosed"
                    size: "0,90"

                    Pill { size: "1080,90"; Label { margins: [40, 0, 40, 4]; localized: "SHOP_CLOSED"; fontSize: 40 } }
                }
                Shelf { id: legendary; objectName: "LegendaryRow"; localized: "SHOP_ROW_LEGENDARY" }
                Shelf { id: daily; objectName: "DailyRow"; localized: "SHOP_ROW_DAILY"; color: Theme.purple }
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
                    objectName: "SpecialsRow"
                    localized: "SHOP_ROW_SPECIALS"
                    color: Theme.red

                    VideoBux {}
                    PiggyBank {}
                    AdRemoval {}
                }
                Shelf {
                    id: bux
                    objectName: "BuxRow"
                    localized: "SHOP_ROW_BUX"
                    color: "#1fb5b0"

                    BuxPack { itemId: "BuxPack1"; sprite: "Art/Shop/BuxHandful.svg" }
                    BuxPack { itemId: "BuxPack2"; sprite: "Art/Shop/BuxStacks.svg" }
                    BuxPack { itemId: "BuxPack3"; sprite: "Art/Shop/BuxNest.svg" }
                    BuxPack { itemId: "BuxPack4"; sprite: "Art/Shop/BuxSack.svg" }
                    BuxPack { itemId: "BuxPack5"; sprite: "Art/Shop/BuxChest.svg" }
                }
                Shelf { id: space; objectName: "SpaceRow"; localized: "AVIARY_TITLE"; color: Theme.green; BirdieSpace {} }
            }
        }
    }
    Image { anchor: Anchor.TopEdge; size: "0,192"; sprite: "Art/Shop/Awning.svg"; mode: Image.Tiled }
}
