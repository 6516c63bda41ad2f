import Pellowick
import "Parts"

// Raindrops off two wing tips.
WorldObject {
    SkimmoTrail {}
    Ribbon { texture: "Art/Effects/Ribbons/Twin.svg"; width: 1.2; duration: 0.7; colors: ["#3470d8", "#55b2f5"] }
    Tumble {
        texture: "Art/Effects/Drop.svg"
        rateOverDistance: 0.38
        size: "0.9,1.3"
        startColors: ["#8fd8ff", "#ffffff"]
        spin: "0,0"
    }
}
