import Pellowick

Image {
    readonly property var sprites: ["", "Art/Collection/Rare.svg", "Art/Collection/Epic.svg", "Art/Collection/Legendary.svg"]

    active: false
    anchor: Anchor.TopRight
}
