import Pellowick
import "Parts"

// A folded streamer and a flock of its own.
WorldObject {
    SkimmoTrail {}
    Ribbon { texture: "Art/Effects/Ribbons/Folds.svg"; width: 1.2; duration: 0.75; tileLength: 2.6 }
    Rise {
        texture: "Art/Effects/Crane.svg"
        rateOverDistance: 0.18
        size: "1.5,2"
        startColors: ["#ff7566", "#fff4ea", "#ffc45c"]
    }
    Flutter {
        texture: "Art/World/Particles/Petal.svg"
        rateOverDistance: 0.45
        size: "0.6,0.9"
        startColors: ["#ffc2d0", "#fff4ea"]
    }
}
