import Pellowick
import "Parts"

// A strip of dusk.
WorldObject {
    SkimmoTrail {}
    Ribbon {
        texture: "Art/Effects/Ribbons/Soft.svg"
        width: 2
        duration: 0.9
        colors: ["#3c3f96", "#7a5cc8", "#f5a983"]
    }
    Shed { texture: "Art/Effects/Moon.svg"; rateOverDistance: 0.15; size: "1.5,1.8"; startColors: ["#fff2b8"] }
    Twinkle { rateOverDistance: 0.35; size: "0.8,1.5"; startColors: ["#fffaf0"] }
}
