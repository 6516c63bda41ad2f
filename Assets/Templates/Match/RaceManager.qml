import Pellowick

WorldObject {
    NetworkObject {}
    RaceManager {
        serverMachineTemplate: "Match/ServerMachine"
        clientScreenUITemplate: "Match/ClientMachine"
    }
}
