import Pellowick
import "../Templates/MatchSummary"

// Loaded on top of the game scene after each round of a friendly match.
Scene {
    MatchSummary {}
}
