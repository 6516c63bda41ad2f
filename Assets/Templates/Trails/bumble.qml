import Pellowick
import "Parts"

// A bee line, dripping honey.
WorldObject {
    SkimmoTrail {}
    Ribbon {
        texture: "Art/Effects/Ribbons/Dashes.svg"
        width: 0.6
        duration: 1.2
        tileLength: 1.8
        colors: ["#544868"]
        widths: [1, 1, 1, 1, 0]
    }
    Shed {
        texture: "Art/Effects/Comb.svg"
        rateOverDistance: 0.28
        size: "1.1,1.7"
        startColors: ["#ffc61a", "#ffe07a"]
    }
    Tumble {
        texture: "Art/Effects/Drop.svg"
        rateOverDistance: 0.25
        size: "0.7,0.9"
        startColors: ["#ffb01a"]
        spin: "0,0"
    }
}
