import Pellowick
import "Parts"

// A fizz, foul fumes and a few stained feathers.
WorldObject {
    scale: "1.35,1.35"

    SkimmoDeathEvent {}
    Sound { clip: "Sfx/DeathAcid" }
    Flash { size: "9,9"; color: "#4b2d80" }
    Flash { size: "7,7"; color: "#d8ff5a" }
    Burst {
        texture: "Art/Effects/Puff.svg"
        burst: 5
        size: "2,3.4"
        speed: "2,7"
        startColors: ["#a6e830", "#7a3fb8", "#4b2d80"]
        rate: 14
        duration: 0.6
        acceleration: "0,26"
        lifetime: "0.7,1.1"
        rotation: "-20,20"
    }
    Burst {
        texture: "Art/World/Particles/Dot.svg"
        burst: 18
        size: "0.4,0.9"
        speed: "10,21"
        startColors: ["#b8ff30", "#5fb81e"]
        direction: "30,150"
        drag: 0
        acceleration: "0,-42"
    }
    Burst {
        texture: "Art/World/Particles/Bubble.svg"
        burst: 4
        size: "0.7,1.4"
        speed: "2,8"
        startColors: ["#e4ffa0"]
        rate: 12
        shapeSize: "3,1"
        acceleration: "0,18"
    }
    Feathers { burst: 4; startColors: ["#d8ff7a"] }
}
