import Pellowick
import "Parts"

// A tune on its staff.
WorldObject {
    SkimmoTrail {}
    Ribbon { texture: "Art/Effects/Ribbons/Staff.svg"; width: 1.4; duration: 0.75; colors: ["#3fae3a", "#7fdc57"] }
    Shed {
        texture: "Art/Effects/Note.svg"
        rateOverDistance: 0.33
        size: "1.5,1.8"
        startColors: ["#faf47a", "#3a9be8", "#ff8fb0"]
    }
}
