import Pellowick

// What a bird or a part stands in front of. Its tile colours it by rarity.
Box {
    readonly property alias halftone: halftone
    readonly property alias rays: rays

    color: "#6677ad"
    radius: 20
    sheen: 0.22
    raycastTarget: false

    Image { id: halftone; margins: 5; sprite: "Art/Collection/Halftone.svg"; mode: Image.Cover }
    Image { id: rays; active: false; margins: -4; sprite: "Art/UI/Rays.svg" }
}
