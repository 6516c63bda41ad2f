import Pellowick
import "Parts"

// The cup goes off like a party popper.
WorldObject {
    scale: "1.35,1.35"

    SkimmoDeathEvent {}
    Sound { clip: "Sfx/Confetti"; volume: 0.6 }
    Shockwave { size: "12,12"; color: "#fff2a0" }
    Burst {
        texture: "Art/Effects/Puff.svg"
        burst: 6
        size: "1.4,2.2"
        speed: "5,11"
        direction: "10,170"
        rotation: "-20,20"
    }
    Burst {
        texture: "Art/Effects/Confetti.svg"
        burst: 80
        size: "0.75,1.15"
        speed: "12,48"
        startColors: ["#ff5a6e", "#ffd23f", "#4fd8ff", "#7fdc57", "#b48aff", "#ffffff"]
        direction: "52,128"
        drag: 3
        acceleration: "0,-17"
        spin: "-500,500"
        sway: 0.8
        lifetime: "1.2,1.9"
        sizeOverLifetime: [1, 1, 1, 1, 0]
    }
    Burst {
        texture: "Art/Effects/Star.svg"
        burst: 7
        size: "1.3,2"
        speed: "20,40"
        startColors: ["#ffd23f"]
        direction: "50,130"
        drag: 2.5
        acceleration: "0,-20"
        spin: "-260,260"
        lifetime: "0.9,1.3"
    }
}
