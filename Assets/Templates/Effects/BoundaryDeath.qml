import Pellowick
import "Parts"

// Out of bounds: gone in a puff.
WorldObject {
    scale: "1.35,1.35"

    SkimmoDeathEvent {}
    Sound { clip: "Sfx/DeathBoundary" }
    Shockwave { size: "13,13" }
    Burst { texture: "Art/Effects/Puff.svg"; burst: 10; size: "2.4,3.8"; speed: "5,14"; rotation: "-20,20" }
    Feathers { burst: 9 }
    Burst {
        texture: "Art/Effects/Star.svg"
        burst: 5
        size: "1.2,1.7"
        speed: "16,24"
        startColors: ["#ffd23f"]
        spin: "-300,300"
    }
}
