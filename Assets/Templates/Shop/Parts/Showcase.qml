import Pellowick

// What the wares stand in front of.
Box {
    property alias shines: rays.active
    readonly property alias halftone: halftone

    radius: 28
    sheen: 0.3
    raycastTarget: false

    Image { id: halftone; margins: 7; sprite: "Art/Collection/Halftone.svg"; mode: Image.Cover; color: "#30ffffff" }
    Image { id: rays; margins: 2; sprite: "Art/UI/Rays.svg"; color: "#70ffffff" }
}
