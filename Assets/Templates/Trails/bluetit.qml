import Pellowick
import "Parts"

// Raindrops off two wing tips.
WorldObject {
    SkimmoTrail {}
    Ribbon { texture: "Art/Effects/Ribbons/Twin.svg"; width: 1.2; duration: 0.5; colors: ["#3470d8", "#55b2f5"] }
    Tumble {
        texture: "Art/Effects/Drop.svg"
        rateOverDistance: 0.3
        size: "0.8,1.1"
        startColors: ["#8fd8ff", "#ffffff"]
        spin: "0,0"
    }
}
