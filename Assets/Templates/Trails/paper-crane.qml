import Pellowick
import "Parts"

// A folded streamer and a flock of its own.
WorldObject {
    SkimmoTrail {}
    Ribbon { texture: "Art/Effects/Ribbons/Folds.svg"; width: 1.2; duration: 1; tileLength: 2.6 }
    Rise {
        texture: "Art/Effects/Crane.svg"
        rateOverDistance: 0.22
        size: "1.7,2.3"
        startColors: ["#ff7566", "#fff4ea", "#ffc45c"]
    }
    Flutter {
        texture: "Art/World/Particles/Petal.svg"
        rateOverDistance: 0.56
        size: "0.7,1"
        startColors: ["#ffc2d0", "#fff4ea"]
    }
}
