import Pellowick
import "Parts"

// One long slice.
WorldObject {
    SkimmoTrail {}
    Ribbon { texture: "Art/Effects/Ribbons/Rind.svg"; width: 1.4; duration: 0.6 }
    Tumble { texture: "Art/Effects/MelonSlice.svg"; rateOverDistance: 0.15; size: "1.4,1.8" }
    Tumble { texture: "Art/Effects/Drop.svg"; rateOverDistance: 0.3; size: "0.45,0.6"; startColors: ["#33304a"] }
}
