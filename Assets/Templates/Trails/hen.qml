import Pellowick
import "Parts"

// Eggs.
WorldObject {
    SkimmoTrail {}
    Ribbon {
        texture: "Art/Effects/Ribbons/Dashes.svg"
        width: 0.6
        duration: 0.7
        tileLength: 1.6
        colors: ["#f0483f", "#ffb52e"]
    }
    Tumble { texture: "Art/Effects/Egg.svg"; rateOverDistance: 0.22; size: "1.3,1.6" }
}
