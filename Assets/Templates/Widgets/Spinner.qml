import Pellowick

Image {
    size: "140,140"
    sprite: "Art/UI/Spinner.svg"

    Spin {}
}
