import Pellowick

WorldObject {
    NetworkObject {}
    RaceManager {
        serverMachineTemplate: "Match/ServerMachine"
        clientScreenUITemplate: Program.has("SkimmoInputHUDPanel") ? "Hud/ClientScreen" : "Match/ClientMachine"
    }
}
