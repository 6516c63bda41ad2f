import Pellowick
import "../../Birds"

// A legendary deal's bird, in its glory and with its egg.
RectItem {
    readonly property alias skin: bird.skin

    size: "380,380"

    Image { sprite: "Art/UI/Rays.svg"; color: "#d0fff3b8"; Spin { degreesPerSecond: 14 } }
    BirdPortrait { id: bird; position: "10,-6"; size: "340,340" }
    Image { position: "136,-122"; size: "190,190"; rotation: -10; sprite: "Art/Egg/Legend.svg" }
}
