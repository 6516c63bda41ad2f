import Pellowick

// A scene names the rules and, if it has a window, the client's side: `game.avatarTemplate: "..."`.
WorldObject {
    readonly property alias game: manager

    NetworkObject { sceneKey: "GameManager" }
    SkimmoNetworkGameManager {
        id: manager
        skimmoNetworkBirdTemplate: "NetworkBird"
    }
    NetworkUtils {}
    WorldObject { objectName: "Level" }
}
