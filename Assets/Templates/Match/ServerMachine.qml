import Pellowick

// The phases of a match on the server. The durations not given here come from the match details.
WorldObject {
    FSM_Machine { startingState: lobby }

    WorldObject {
        SkimmoServerLobby_State { id: lobby; countdownState: countdown; gameOverState: gameOver; lobbyTimeoutDuration: 30 }
    }
    WorldObject { SkimmoServerCountdown_State { id: countdown; playState: play } }
    WorldObject { ServerPlay_State { id: play; roundEndState: roundEnd } }
    // Single player's pause before the results board, whose Next button needs it to be under 1.9 s.
    WorldObject { SkimmoServerRoundEnd_State { id: roundEnd; lobbyState: lobby; roundEndDuration: 1.5 } }
    WorldObject { ServerGameOver_State { id: gameOver } }
}
