import Pellowick
import "../Match"

// The phases of a match with their panels.
ClientMachine {
    singlePlayerPanel: "Results/ScoreBoard"
    singlePlayerHeaderPanel: singlePlayerHeader.panel
    playContent: [
        SinglePlayerHeader { id: singlePlayerHeader; objectName: "SinglePlayerHeader" }
    ]
}
