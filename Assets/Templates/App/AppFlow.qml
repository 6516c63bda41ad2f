import Pellowick

// The network and the app's top-level machine, which outlive every scene. As it stands it needs no window. A scene adds
// its own start-up and home states as children and names them here; its start-up state then ends in `launchState`.
WorldObject {
    id: flow

    property FSM_State initState: offlineInit
    property FSM_State homeState: plainHome
    readonly property alias launchState: launch
    readonly property alias connectState: connecting

    NetworkManager {
        tickRate: 60
        playerTemplate: "NetworkPlayer"
        networkTemplates: [
            "NetworkBird",
            "Match/SinglePlayerManager",
            "Match/FriendlyMatchManager",
            "Match/LowestFlapsManager",
            "Match/RaceManager"
        ]
    }

    Master_Machine { persistantMachine: true; clientInitState: flow.initState; startingState: flow.initState }

    WorldObject {
        OfflineInit_State { id: offlineInit; sessionManagerTemplate: "App/SessionManager"; nextState: launch }
    }
    WorldObject {
        QuickLaunch_State { id: launch; homeState: flow.homeState; sandboxState: sandbox; connectState: connecting }
    }
    WorldObject { Home_State { id: plainHome; connectState: connecting } }
    WorldObject { SkimmoSandbox_State { id: sandbox; connectState: connecting } }
    WorldObject { SkimmoConnect_State { id: connecting; homeState: flow.homeState; gameState: game } }
    WorldObject { Game_State { id: game; homeState: flow.homeState } }
}
