import Pellowick
import "Parts"

// A bee line, dripping honey.
WorldObject {
    SkimmoTrail {}
    Ribbon {
        texture: "Art/Effects/Ribbons/Dashes.svg"
        width: 0.6
        duration: 0.9
        tileLength: 1.8
        colors: ["#544868"]
        widths: [1, 1, 1, 1, 0]
    }
    Shed { texture: "Art/Effects/Comb.svg"; rateOverDistance: 0.22; size: "1,1.5"; startColors: ["#ffc61a", "#ffe07a"] }
    Tumble {
        texture: "Art/Effects/Drop.svg"
        rateOverDistance: 0.2
        size: "0.6,0.8"
        startColors: ["#ffb01a"]
        spin: "0,0"
    }
}
