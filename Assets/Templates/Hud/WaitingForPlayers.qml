import Pellowick
import "../Widgets"

Pill {
    readonly property alias panel: panel

    position: "0,200"
    size: "760,130"
    shadow: 10

    Canvas { sortingOrder: 3 }
    TarvoUIPanel { id: panel; showOnEnter: false }

    Spinner { anchor: Anchor.Left; pivot: "0.5,0.5"; position: "72,0"; size: "88,88" }
    Label { margins: [136, 6, 44, 10]; localized: "MATCH_WAITING"; fontSize: 52 }
}
