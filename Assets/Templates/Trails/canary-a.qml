import Pellowick
import "Parts"

// A streak of sunshine and the odd feather.
WorldObject {
    SkimmoTrail {}
    Ribbon {
        texture: "Art/Effects/Ribbons/Soft.svg"
        width: 1.3
        duration: 0.6
        colors: ["#fff3c4", "#ffd23f", "#80ffd23f"]
    }
    Flutter {
        texture: "Art/Effects/Feather.svg"
        rateOverDistance: 0.18
        size: "1.1,1.5"
        startColors: ["#ffd23f", "#fff3c4"]
    }
}
