import Pellowick
import "Parts"

// Fruit punch.
WorldObject {
    SkimmoTrail {}
    Ribbon { texture: "Art/Effects/Ribbons/Tropical.svg"; width: 1.4; duration: 0.8 }
    Tumble { texture: "Art/Effects/Citrus.svg"; rateOverDistance: 0.19; size: "1.3,1.6" }
    Flutter { texture: "Art/Effects/Leaf.svg"; rateOverDistance: 0.19; size: "1.3,1.6"; startColors: ["#2ed07a"] }
}
