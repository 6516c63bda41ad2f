import Pellowick
import "Parts"

// Air mail.
WorldObject {
    SkimmoTrail {}
    Ribbon { texture: "Art/Effects/Ribbons/Airmail.svg"; width: 1; duration: 0.65; tileLength: 3 }
    Flutter { texture: "Art/Effects/Letter.svg"; rateOverDistance: 0.2; size: "1.3,1.6" }
}
