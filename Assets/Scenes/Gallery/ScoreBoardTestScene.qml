import Pellowick
import "../../Templates/App"
import "../../Templates/Results"

// For development: `./play --scene ScoreBoardTestScene` shows the results board with all three of its stages.
Scene {
    AppFlow { id: flow }

    Box {
        color: Theme.sky

        SinglePlayerScoreBoardTestScene { readyState: flow.homeState; courseId: "First Flight" }

        ScoreBoard {}
    }
}
