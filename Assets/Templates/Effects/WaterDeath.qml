import Pellowick
import "Parts"

// The water makes the splash; this is the last of the bird's breath.
WorldObject {
    scale: "1.35,1.35"

    SkimmoDeathEvent {}
    Sound { clip: "Sfx/DeathWater" }
    Burst {
        texture: "Art/Effects/Drop.svg"
        burst: 10
        size: "0.8,1.2"
        speed: "13,22"
        startColors: ["#8fd8ff", "#ffffff"]
        direction: "50,130"
        drag: 0
        acceleration: "0,-42"
        rotation: "-20,20"
    }
    Burst {
        texture: "Art/World/Particles/Bubble.svg"
        burst: 5
        size: "0.6,1.5"
        speed: "1,3"
        rate: 14
        shapeOffset: "0,-1.5"
        shapeSize: "2.5,1.5"
        acceleration: "0,14"
        sway: 0.6
        rotation: "-20,20"
    }
}
