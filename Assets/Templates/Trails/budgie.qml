import Pellowick
import "Parts"

// A tune on its staff.
WorldObject {
    SkimmoTrail {}
    Ribbon { texture: "Art/Effects/Ribbons/Staff.svg"; width: 1.4; duration: 0.55; colors: ["#3fae3a", "#7fdc57"] }
    Shed {
        texture: "Art/Effects/Note.svg"
        rateOverDistance: 0.26
        size: "1.3,1.6"
        startColors: ["#faf47a", "#3a9be8", "#ff8fb0"]
    }
}
