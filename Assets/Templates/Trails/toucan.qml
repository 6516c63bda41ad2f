import Pellowick
import "Parts"

// Fruit punch.
WorldObject {
    SkimmoTrail {}
    Ribbon { texture: "Art/Effects/Ribbons/Tropical.svg"; width: 1.4; duration: 0.6 }
    Tumble { texture: "Art/Effects/Citrus.svg"; rateOverDistance: 0.15; size: "1.1,1.4" }
    Flutter { texture: "Art/Effects/Leaf.svg"; rateOverDistance: 0.15; size: "1.1,1.4"; startColors: ["#2ed07a"] }
}
