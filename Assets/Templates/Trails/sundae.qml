import Pellowick
import "Parts"

// Three flavours, sprinkles, and a cherry on top.
WorldObject {
    SkimmoTrail {}
    Ribbon { texture: "Art/Effects/Ribbons/Neapolitan.svg"; width: 1.6; duration: 1 }
    Tumble {
        texture: "Art/Effects/Sprinkle.svg"
        rateOverDistance: 1.12
        size: "0.7,1"
        startColors: ["#ff5f9a", "#ffe23a", "#4fd8ff", "#7fdc57", "#ffffff"]
    }
    Tumble { texture: "Art/Effects/Cherry.svg"; rateOverDistance: 0.11; size: "1.5,1.8" }
}
