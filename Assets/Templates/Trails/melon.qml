import Pellowick
import "Parts"

// One long slice.
WorldObject {
    SkimmoTrail {}
    Ribbon { texture: "Art/Effects/Ribbons/Rind.svg"; width: 1.4; duration: 0.8 }
    Tumble { texture: "Art/Effects/MelonSlice.svg"; rateOverDistance: 0.19; size: "1.6,2.1" }
    Tumble { texture: "Art/Effects/Drop.svg"; rateOverDistance: 0.38; size: "0.5,0.7"; startColors: ["#33304a"] }
}
