import Pellowick

// The phases of a match on a client, without any panels. Hud/ClientScreen adds those.
WorldObject {
    property alias singlePlayerPanel: lobby.singlePlayerPanel
    property alias singlePlayerHeaderPanel: play.singlePlayerHeaderPanel
    // The panels among these are shown for as long as the birds fly.
    property alias playContent: playObject.content

    FSM_Machine { startingState: setup }

    WorldObject {
        SkimmoClientSetup_State {
            id: setup
            lobbyState: lobby; countdownState: countdown; playState: play; roundEndState: roundEnd
        }
    }
    WorldObject { SkimmoClientLobby_State { id: lobby; countdownState: countdown } }
    WorldObject { SkimmoClientCountdown_State { id: countdown; playState: play } }
    WorldObject {
        id: playObject
        SkimmoClientPlay_State { id: play; countdownState: countdown; roundEndState: roundEnd }
    }
    WorldObject { SkimmoClientRoundEnd_State { id: roundEnd; lobbyState: lobby } }
}
