import Pellowick
import "Parts"

// A storm front: lightning, cloud and rain.
WorldObject {
    SkimmoTrail {}
    Ribbon { texture: "Art/Effects/Ribbons/Lightning.svg"; width: 3.2; duration: 1.1; tileLength: 6 }
    Shed {
        texture: "Art/Effects/Bolt.svg"
        rateOverDistance: 0.31
        size: "1.6,2.5"
        startColors: ["#ffe23a"]
        rate: 2
        shapeRadius: "1,2"
        lifetime: "0.3,0.6"
        alphaOverLifetime: [1, 1, 0.2, 1, 0.2, 1]
    }
    Shed {
        texture: "Art/Effects/Puff.svg"
        rateOverDistance: 0.56
        size: "2.3,3.7"
        startColors: ["#7582bd", "#5a659e", "#aab4e0"]
        sortingOrder: -5
        shapeRadius: "0.4,1.3"
    }
    Tumble {
        texture: "Art/Effects/Drop.svg"
        rateOverDistance: 0.75
        size: "0.5,0.7"
        startColors: ["#6fe6ff"]
        direction: "260,280"
        spin: "0,0"
    }
    Aura { color: "#6fe6ff" }
}
