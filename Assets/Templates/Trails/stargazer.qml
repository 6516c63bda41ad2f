import Pellowick
import "Parts"

// A tear in the sky, with the night behind it.
WorldObject {
    SkimmoTrail {}
    Ribbon { texture: "Art/Effects/Ribbons/Galaxy.svg"; width: 3; duration: 1.3; tileLength: 6 }
    Shed {
        texture: "Art/Effects/Star.svg"
        rateOverDistance: 0.38
        size: "0.9,1.8"
        startColors: ["#ffd966", "#fff2b8"]
        rate: 1.5
        speed: "2,4"
        spin: "-160,160"
    }
    Shed { texture: "Art/Effects/Planet.svg"; rateOverDistance: 0.09; size: "2.2,2.8"; lifetime: "1.1,1.4" }
    Twinkle {
        rateOverDistance: 0.7
        size: "0.8,1.5"
        startColors: ["#ffffff", "#6ff2d6", "#ffb0f0"]
        rate: 6
        shapeRadius: "0.8,2.4"
    }
    Aura { color: "#9a70ff" }
}
