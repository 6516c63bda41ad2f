import Pellowick
import "../../Widgets"

ButtonFace {
    id: face

    property alias sprite: emblem.sprite
    property alias caption: caption.localized
    readonly property alias tab: tab

    size: "1,148"
    color: tab.isOn ? Theme.orange : Theme.blue
    sound: "Ui/Toggle"
    extras: [
        Image { id: emblem; anchor: Anchor.Top; position: "0,-10"; size: "80,80" },
        Label { id: caption; anchor: Anchor.BottomEdge; margins: [14, 0, 14, 18]; size: "0,44"; fontSize: Theme.smallSize }
    ]

    LayoutElement { flexible: 1 }
    BirdiesMenuFeaturesTab { id: tab }
}
