import Pellowick

WorldObject {
    // Nothing else loads the social level.
    FSM_Machine { startingState: loading }

    WorldObject {
        ServerFriendlyMatch_LoadingState { id: loading; socialSpaceLevel: "Courses/Social"; exitState: social }
    }
    WorldObject { ServerFriendlyMatchSocial_State { id: social; playState: play } }
    WorldObject { ServerFriendlyMatchPlay_State { id: play; loadingState: loading } }
}
