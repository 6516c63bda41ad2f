import Pellowick
import "../SinglePlayer/Parts"
import "../Widgets"

Page {
    id: page

    property MainMenuNavigationButton tabButton
    readonly property alias collectionButton: collection

    objectName: "Aviary"
    localized: "AVIARY_TITLE"
    // The row runs on under the tabs: a selected slot is drawn over its neighbours, and so could not be cut off.
    body: RectItem {
        margins: [0, 0, -260, 0]

        ScrollView { id: scroll; content: tiles; horizontal: true }
        RectItem {
            id: tiles
            objectName: "Slots"
            anchor: Anchor.LeftEdge
            size: "0,0"

            RowLayout { spacing: 32; padding: [60, 14, 300, 0]; align: Anchor.TopLeft }
        }
    }

    BirdiesMenu {
        tabButton: page.tabButton
        scrollRect: scroll
        birdSlotTemplate: "Collection/BirdSlot"
        gotoBirdieSpaceShopButton: "Shop/MoreSpace"
        collectionButton: collection
        collectionNotificationIndicator: badge.indicator
    }
    RectItem {
        ScreenSafeAreaConfiner {}

        RectItem {
            anchor: Anchor.BottomRight
            position: "-36,30"
            size: "460,128"

            ButtonFace {
                objectName: "CollectionButton"
                size: "460,128"
                color: Theme.purple
                icon: "Art/Collection/Album.svg"
                localized: "COLLECTION_TITLE"

                CustomButton { id: collection }
                Badge { id: badge; objectName: "Badge" }
            }
        }
    }
}
