import Pellowick
import "Parts"

// Slices of its namesake.
WorldObject {
    SkimmoTrail {}
    Ribbon { texture: "Art/Effects/Ribbons/Soft.svg"; width: 1.3; duration: 0.6; colors: ["#8fd02c", "#d6f57a"] }
    Tumble { texture: "Art/Effects/KiwiSlice.svg"; rateOverDistance: 0.25; size: "1.3,1.7" }
}
