import Pellowick
import "Parts"

// A shimmer like its neck, and crumbs.
WorldObject {
    SkimmoTrail {}
    Ribbon { width: 0.8; duration: 0.75; colors: ["#4fc9a8", "#4fc9a8", "#a070e8", "#f7a08f"] }
    Tumble {
        texture: "Art/Effects/Comb.svg"
        rateOverDistance: 0.5
        size: "0.6,0.9"
        startColors: ["#f2cf94", "#d9a35e"]
    }
}
