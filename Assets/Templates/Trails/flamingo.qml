import Pellowick
import "Parts"

// Twirled ribbons and hearts.
WorldObject {
    SkimmoTrail {}
    Ribbon {
        texture: "Art/Effects/Ribbons/Braid.svg"
        width: 1.5
        duration: 0.9
        tileLength: 5
        colors: ["#f2558e", "#ff97ba", "#ffe3ea"]
    }
    Rise {
        texture: "Art/Effects/Heart.svg"
        rateOverDistance: 0.38
        size: "1,1.7"
        startColors: ["#ff5f9a", "#ffb3cd"]
    }
}
