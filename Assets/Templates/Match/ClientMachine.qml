import Pellowick

// The phases of a match on a client, without any panels.
WorldObject {
    FSM_Machine { startingState: setup }

    WorldObject {
        SkimmoClientSetup_State {
            id: setup
            lobbyState: lobby; countdownState: countdown; playState: play; roundEndState: roundEnd
        }
    }
    WorldObject { SkimmoClientLobby_State { id: lobby; countdownState: countdown } }
    WorldObject { SkimmoClientCountdown_State { id: countdown; playState: play } }
    WorldObject { SkimmoClientPlay_State { id: play; countdownState: countdown; roundEndState: roundEnd } }
    WorldObject { SkimmoClientRoundEnd_State { id: roundEnd; lobbyState: lobby } }
}
