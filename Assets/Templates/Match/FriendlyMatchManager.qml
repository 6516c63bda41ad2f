import Pellowick

WorldObject {
    NetworkObject {}
    FriendlyMatchManager {
        serverGameTemplate: "Match/FriendlyServerMachine"
        clientGameTemplate: "Match/FriendlyClientMachine"
    }
}
