import Pellowick
import "Parts"

// Best china, and steam.
WorldObject {
    SkimmoTrail {}
    Ribbon { texture: "Art/Effects/Ribbons/Porcelain.svg"; width: 1.4; duration: 1; tileLength: 3 }
    Rise { texture: "Art/Effects/Puff.svg"; rateOverDistance: 0.38; size: "1.4,2.3"; alphaOverLifetime: [0.9, 0.8, 0] }
    Tumble { texture: "Art/Effects/Teacup.svg"; rateOverDistance: 0.12; size: "1.6,2" }
    Twinkle { rateOverDistance: 0.2; size: "0.8,1.5"; startColors: ["#f5c245"] }
}
