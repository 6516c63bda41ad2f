import Pellowick
import "Parts"

// Eggs.
WorldObject {
    SkimmoTrail {}
    Ribbon {
        texture: "Art/Effects/Ribbons/Dashes.svg"
        width: 0.6
        duration: 0.5
        tileLength: 1.6
        colors: ["#f0483f", "#ffb52e"]
    }
    Tumble { texture: "Art/Effects/Egg.svg"; rateOverDistance: 0.18; size: "1.1,1.4" }
}
