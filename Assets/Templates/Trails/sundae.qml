import Pellowick
import "Parts"

// Three flavours, sprinkles, and a cherry on top.
WorldObject {
    SkimmoTrail {}
    Ribbon { texture: "Art/Effects/Ribbons/Neapolitan.svg"; width: 1.6; duration: 0.75 }
    Tumble {
        texture: "Art/Effects/Sprinkle.svg"
        rateOverDistance: 0.9
        size: "0.6,0.85"
        startColors: ["#ff5f9a", "#ffe23a", "#4fd8ff", "#7fdc57", "#ffffff"]
    }
    Tumble { texture: "Art/Effects/Cherry.svg"; rateOverDistance: 0.09; size: "1.3,1.6" }
}
