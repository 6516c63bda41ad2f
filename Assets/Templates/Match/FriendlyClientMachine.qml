import Pellowick

WorldObject {
    FSM_Machine { startingState: setup }

    WorldObject { ClientFriendlyMatchSetup_State { id: setup; socialState: social; playState: play } }
    WorldObject { ClientFriendlyMatchSocial_State { id: social; playState: play } }
    WorldObject { ClientFriendlyMatchPlay_State { id: play; socialState: social } }
}
