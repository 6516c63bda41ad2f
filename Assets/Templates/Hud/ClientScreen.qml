import Pellowick
import "../Match"

// The phases of a match with their panels.
ClientMachine {
    singlePlayerPanel: "Results/ScoreBoard"
    singlePlayerHeaderPanel: singlePlayerHeader.panel
    multiplayerHeaderPanel: multiplayerHeader.panel
    waitingForPlayersPanel: waiting.panel
    matchSummaryScene: "SkimmoMatchSummaryScene"

    lobbyContent: [
        WaitingForPlayers { id: waiting; objectName: "WaitingForPlayers" }
    ]
    countdownContent: [
        Standings { objectName: "Standings" }
    ]
    playContent: [
        SinglePlayerHeader { id: singlePlayerHeader; objectName: "SinglePlayerHeader" },
        MultiplayerHeader { id: multiplayerHeader; objectName: "MultiplayerHeader" },
        ExitHeader { objectName: "ExitHeader" }
    ]
    roundEndContent: [
        RoundWinners { objectName: "RoundWinners" }
    ]

    GameTypeBanner {}
    Label { anchor: Anchor.Bottom; size: "800,60"; fontSize: Theme.smallSize; CourseHoleLabelSetter {} }
}
