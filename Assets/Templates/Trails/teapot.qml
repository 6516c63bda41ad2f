import Pellowick
import "Parts"

// Best china, and steam.
WorldObject {
    SkimmoTrail {}
    Ribbon { texture: "Art/Effects/Ribbons/Porcelain.svg"; width: 1.4; duration: 0.75; tileLength: 3 }
    Rise { texture: "Art/Effects/Puff.svg"; rateOverDistance: 0.3; size: "1.2,2"; alphaOverLifetime: [0.9, 0.8, 0] }
    Tumble { texture: "Art/Effects/Teacup.svg"; rateOverDistance: 0.1; size: "1.4,1.7" }
    Twinkle { rateOverDistance: 0.2; size: "0.8,1.5"; startColors: ["#f5c245"] }
}
