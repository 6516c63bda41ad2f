import Pellowick

Image {
    size: "980,980"
    sprite: "Art/UI/Rays.svg"

    Spin { degreesPerSecond: 14 }
}
