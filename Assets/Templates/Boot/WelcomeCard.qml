import Pellowick
import "../Birds"
import "../Widgets"

// A question for a new player, with a bird perched on top.
RectItem {
    default property alias rows: panel.content
    property alias title: title.localized

    Starlight {}
    Panel {
        id: panel
        position: "0,-116"
        size: "1040,0"

        ColumnLayout { padding: [60, 100, 60, 64]; spacing: 20 }

        Ribbon {
            id: title
            size: "760,128"

            LayoutElement { ignoreLayout: true }
            BirdPortrait { anchor: Anchor.Top; position: "0,84"; size: "290,290"; animation: "idle_birdie" }
        }
    }
}
