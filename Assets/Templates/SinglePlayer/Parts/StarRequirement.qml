import Pellowick
import "../../Widgets"

// How many stars it takes to open a tile.
Pill {
    readonly property alias label: label

    objectName: "Requirement"
    size: "210,84"

    Image { anchor: Anchor.Left; position: "-14,3"; size: "100,100"; sprite: "Art/UI/StarGold.svg" }
    Label { id: label; margins: [84, 4, 24, 8]; fontSize: 54; localized: "SELECT_COUNT" }
}
