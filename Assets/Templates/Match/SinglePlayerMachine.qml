import Pellowick

WorldObject {
    FSM_Machine { startingState: play }

    WorldObject { ServerSinglePlayerPlay_State { id: play } }
}
