import Pellowick
import "Parts"

// A current full of bubbles and small fry.
WorldObject {
    SkimmoTrail { matchesParticleRotationToVelocity: true }
    Ribbon {
        texture: "Art/Effects/Ribbons/Soft.svg"
        width: 2.3
        duration: 1
        colors: ["#1670b8", "#2ac0d0", "#9aebf5"]
    }
    Shed {
        texture: "Art/Effects/Fish.svg"
        rateOverDistance: 0.12
        size: "1.5,1.8"
        startColors: ["#ffb347", "#ff8a7a"]
    }
    Rise { texture: "Art/World/Particles/Bubble.svg"; rateOverDistance: 1; size: "0.6,1.6"; startColors: ["#e0fbff"] }
}
