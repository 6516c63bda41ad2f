import QtQuick
import Pellowick

// A row of tiles on a plank, under a sign.
RectItem {
    id: shelf

    property color color: Theme.orange
    property alias localized: title.localized
    property alias signExtras: sign.content

    size: "0,0"

    RowLayout { padding: [22, 104, 22, 30]; spacing: 20 }

    Box {
        anchor: Anchor.BottomEdge
        size: "0,50"
        color: "#dd9d58"
        radius: 18
        outline: 6
        lip: 16
        shadow: 14
        raycastTarget: false

        LayoutElement { ignoreLayout: true }
    }
    RectItem {
        id: sign
        anchor: Anchor.TopEdge
        margins: [22, 0, 22, 0]
        size: "0,88"

        LayoutElement { ignoreLayout: true }
        Box {
            anchor: Anchor.Left
            size: "0,88"
            color: shelf.color
            radius: 24
            outline: 6
            lip: 9
            sheen: 0.25
            raycastTarget: false

            RowLayout { padding: [40, 0, 40, 10] }
            Label { id: title; fontSize: 52 }
        }
    }
}
