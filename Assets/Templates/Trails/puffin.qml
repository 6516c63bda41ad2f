import Pellowick
import "Parts"

// The catch of the day, getting away.
WorldObject {
    SkimmoTrail { matchesParticleRotationToVelocity: true }
    Ribbon { texture: "Art/Effects/Ribbons/Twin.svg"; width: 1; duration: 0.55; colors: ["#ff7038", "#ffd04d"] }
    Shed { texture: "Art/Effects/Fish.svg"; rateOverDistance: 0.28; size: "1.6,2.1"; sway: 0.6; acceleration: "0,-4" }
}
