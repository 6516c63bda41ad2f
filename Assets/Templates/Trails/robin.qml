import Pellowick
import "Parts"

// Autumn leaves.
WorldObject {
    SkimmoTrail {}
    Ribbon { texture: "Art/Effects/Ribbons/Soft.svg"; width: 1.1; duration: 0.55; colors: ["#ff7d47", "#a0ffc145"] }
    Flutter {
        texture: "Art/Effects/Leaf.svg"
        rateOverDistance: 0.38
        size: "1.3,1.7"
        startColors: ["#ff7d47", "#ffc145", "#e5502e"]
    }
}
