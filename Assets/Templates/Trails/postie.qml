import Pellowick
import "Parts"

// Air mail.
WorldObject {
    SkimmoTrail {}
    Ribbon { texture: "Art/Effects/Ribbons/Airmail.svg"; width: 1; duration: 0.9; tileLength: 3 }
    Flutter { texture: "Art/Effects/Letter.svg"; rateOverDistance: 0.25; size: "1.5,1.8" }
}
