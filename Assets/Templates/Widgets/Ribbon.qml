import QtQuick
import Pellowick

// A title. By default it sits astride its parent's top edge.
RectItem {
    id: ribbon

    property color color: Theme.orange
    property alias text: title.text
    property alias localized: title.localized
    readonly property alias label: title

    anchor: Anchor.Top
    pivot: "0.5,0.45"
    size: "600,128"

    Image {
        anchor: Anchor.BottomLeft
        position: "-76,-26"
        sprite: "Art/UI/RibbonTail.svg"
        color: ribbon.color

        Image { sprite: "Art/UI/RibbonTailEdge.svg" }
    }
    Image {
        anchor: Anchor.BottomRight
        pivot: "0,0"
        position: "76,-26"
        scale: "-1,1"
        sprite: "Art/UI/RibbonTail.svg"
        color: ribbon.color

        Image { sprite: "Art/UI/RibbonTailEdge.svg" }
    }
    Box {
        color: ribbon.color
        radius: 22
        outline: Theme.outline
        lip: 12
        sheen: 0.25
    }
    Label {
        id: title
        objectName: "TitleLabel"
        margins: [36, 8, 36, 22]
        fontSize: Theme.titleSize
    }
}
