import Pellowick
import "../Widgets"

// Something that the level has paid.
RectItem {
    property alias icon: icon.sprite
    readonly property alias label: amount

    size: "240,260"

    Image { position: "0,40"; size: "380,380"; sprite: "Art/UI/Rays.svg"; color: "#fff2a8"; Spin { degreesPerSecond: -18 } }
    Image { id: icon; position: "0,40"; size: "180,180" }
    Label { id: amount; anchor: Anchor.Bottom; size: "240,84"; fontSize: Theme.titleSize; bottomColor: Theme.yellow }
}
