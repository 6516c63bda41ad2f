import Pellowick
import "Parts"

// A ring closes on the bird that has come back.
WorldObject {
    SkimmoDeathEvent {}
    Sound { clip: "Sfx/Respawn" }
    Shockwave { size: "10,10"; sizeOverLifetime: [1, 0.55, 0.3]; alphaOverLifetime: [0, 1, 1, 0]; lifetime: "0.3,0.3" }
    Burst {
        texture: "Art/World/Particles/Spark.svg"
        burst: 9
        size: "1,1.7"
        speed: "7,13"
        startColors: ["#ffffff", "#fff2a0"]
        shapeRadius: "1,1.5"
    }
}
