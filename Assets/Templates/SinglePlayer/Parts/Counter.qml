import Pellowick
import "../../Widgets"

// An amount of something, with its icon.
Pill {
    property alias icon: picture.sprite
    readonly property alias image: picture
    readonly property alias label: amount

    size: "240,80"

    Image { id: picture; anchor: Anchor.Left; position: "-26,2"; size: "108,108" }
    Label { id: amount; margins: [80, 4, 24, 8]; fontSize: 50; localized: "SELECT_COUNT" }
}
