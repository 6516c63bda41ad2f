import Pellowick

WorldObject {
    NetworkObject {}
    LowestFlapsManager {
        serverMachineTemplate: "Match/ServerMachine"
        clientScreenUITemplate: "Match/ClientMachine"
    }
}
