import Pellowick
import "Parts"

// A chain, and the parts that it can do without.
WorldObject {
    SkimmoTrail {}
    Ribbon {
        texture: "Art/Effects/Ribbons/Chain.svg"
        width: 1.1
        duration: 1
        tileLength: 2.2
        widths: [1, 1, 1, 0.8, 0]
    }
    Tumble {
        texture: "Art/Effects/Gear.svg"
        rateOverDistance: 0.38
        size: "1,2.1"
        startColors: ["#f0a455", "#c3cfe0", "#f7dfa8"]
    }
    Twinkle { rateOverDistance: 0.3; size: "0.8,1.5"; startColors: ["#3fe0cb"] }
}
