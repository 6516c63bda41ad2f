import Pellowick

WorldObject {
    NetworkObject {}
    FriendlyMatchManager {
        serverGameTemplate: "Match/FriendlyServerMachine"
        clientGameTemplate: "Match/FriendlyClientMachine"
        lobbyDetailsUiTemplate: Program.has("LobbyDetailsMenuManager") ? "Multiplayer/Lobby/LobbyMenu" : ""
        standaloneStartUiTemplate: Program.has("StandaloneStartUI") ? "Multiplayer/StandaloneStart" : ""
    }
    Include { source: "Multiplayer/Connecting"; needs: "FriendlyMatchConnectingPanel" }
}
