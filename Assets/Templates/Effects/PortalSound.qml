import Pellowick
import "Parts"

WorldObject {
    SkimmoDeathEvent {}
    Sound { clip: "Sfx/Portal" }
}
