import Pellowick
import "../../Widgets"

// A single-player page: a title, and an area that is clear of the header and the tabs.
RectItem {
    property alias localized: ribbon.localized
    property alias body: body.content
    readonly property alias title: ribbon.label
    readonly property alias area: body

    Canvas { sortingOrder: 10 }
    CanvasGroup {}

    // Sets the tiles off from the scenery.
    Box { color: "#661d3a80"; raycastTarget: false }
    RectItem {
        ScreenSafeAreaConfiner {}

        RectItem {
            margins: [0, 168, 260, 0]

            Ribbon { id: ribbon; pivot: "0.5,1"; size: "680,112" }
            RectItem { id: body; margins: [0, 146, 0, 24] }
        }
    }
}
