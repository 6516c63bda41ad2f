import Pellowick

// The phases of a match on a client, without any panels. Hud/ClientScreen adds those.
WorldObject {
    property alias singlePlayerPanel: lobby.singlePlayerPanel
    property alias singlePlayerHeaderPanel: play.singlePlayerHeaderPanel
    property alias multiplayerHeaderPanel: play.multiplayerHeaderPanel
    property alias waitingForPlayersPanel: lobby.waitingForPlayersPanel
    property alias matchSummaryScene: roundEnd.matchSummaryScene
    // The panels among these are shown for as long as their phase lasts.
    property alias lobbyContent: lobbyObject.content
    property alias countdownContent: countdownObject.content
    property alias playContent: playObject.content
    property alias roundEndContent: roundEndObject.content

    FSM_Machine { startingState: setup }

    WorldObject {
        SkimmoClientSetup_State {
            id: setup
            lobbyState: lobby; countdownState: countdown; playState: play; roundEndState: roundEnd
        }
    }
    WorldObject { id: lobbyObject; SkimmoClientLobby_State { id: lobby; countdownState: countdown } }
    WorldObject { id: countdownObject; SkimmoClientCountdown_State { id: countdown; playState: play } }
    WorldObject {
        id: playObject
        SkimmoClientPlay_State { id: play; countdownState: countdown; roundEndState: roundEnd }
    }
    WorldObject { id: roundEndObject; SkimmoClientRoundEnd_State { id: roundEnd; lobbyState: lobby } }
}
