import Pellowick
import "Parts"

// A burst pillow.
WorldObject {
    scale: "1.35,1.35"

    SkimmoDeathEvent {}
    Sound { clip: "Sfx/DeathSaw" }
    Flash { size: "9,9"; color: "#ffb52e" }
    Flash { size: "5.5,5.5" }
    Sparks { burst: 20; startColors: ["#ffe23a", "#ff9a1c"] }
    Feathers { burst: 26; speed: "8,36" }
}
