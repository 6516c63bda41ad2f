import Pellowick
import "Parts"

// A comet of fire. It smoulders even at rest.
WorldObject {
    SkimmoTrail {}
    Ribbon {
        texture: "Art/Effects/Ribbons/Fire.svg"
        width: 3
        duration: 1.1
        colors: ["#ffffff", "#ffffff", "#ff9a70", "#00dc2250"]
    }
    Rise {
        texture: "Art/Effects/Flame.svg"
        rateOverDistance: 1.38
        size: "1.1,2.4"
        rate: 7
        lifetime: "0.4,0.8"
        acceleration: "0,12"
        colorOverLifetime: ["#fff2a0", "#ffb01f", "#ff5a28", "#dc2250"]
    }
    Rise {
        texture: "Art/World/Particles/Dot.svg"
        rate: 5
        rateOverDistance: 0.7
        size: "0.25,0.5"
        speed: "2,7"
        startColors: ["#ffe23a", "#ff6428"]
    }
    Aura { color: "#ff8a28" }
}
