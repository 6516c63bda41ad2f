import Pellowick
import "Parts"

// A flash, and nothing left but soot.
WorldObject {
    scale: "1.35,1.35"

    SkimmoDeathEvent {}
    Sound { clip: "Sfx/DeathLaser" }
    Burst {
        texture: "Art/Effects/Puff.svg"
        burst: 8
        size: "1.8,3"
        speed: "3,9"
        startColors: ["#4a4a66", "#6d6d88"]
        acceleration: "0,16"
        lifetime: "0.7,1.1"
        rotation: "-20,20"
    }
    Feathers { burst: 8; startColors: ["#4a4458", "#6b6070"] }
    Shockwave { size: "14,14"; color: "#ff5a6e" }
    Flash { size: "10,10"; color: "#ff5a6e" }
    Flash { size: "6.5,6.5" }
    Burst {
        texture: "Art/Effects/Bolt.svg"
        burst: 7
        size: "1.5,2.2"
        speed: "18,30"
        startColors: ["#ffe23a"]
        lifetime: "0.35,0.55"
    }
}
