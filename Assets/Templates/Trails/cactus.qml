import Pellowick
import "Parts"

// A prickly stem in bloom.
WorldObject {
    SkimmoTrail {}
    Ribbon { texture: "Art/Effects/Ribbons/Prickles.svg"; width: 1.7; duration: 0.8; tileLength: 2 }
    Shed {
        texture: "Art/Effects/Blossom.svg"
        rateOverDistance: 0.31
        size: "1.1,1.7"
        startColors: ["#ff7eb6", "#ffe066"]
    }
}
