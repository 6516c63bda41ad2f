import Pellowick
import "Parts"

// A wake with ripples.
WorldObject {
    SkimmoTrail {}
    Ribbon {
        texture: "Art/Effects/Ribbons/Wave.svg"
        width: 1.5
        duration: 0.75
        tileLength: 4
        colors: ["#2fb577", "#39c6d8"]
    }
    Shed {
        texture: "Art/Effects/Halo.svg"
        rateOverDistance: 0.28
        size: "2.3,3"
        speed: "0,0"
        sizeOverLifetime: [0.2, 0.7, 1]
        alphaOverLifetime: [1, 0.9, 0]
    }
}
