import Pellowick

WorldObject {
    NetworkObject {}
    LowestFlapsManager {
        serverMachineTemplate: "Match/ServerMachine"
        clientScreenUITemplate: Program.has("SkimmoInputHUDPanel") ? "Hud/ClientScreen" : "Match/ClientMachine"
    }
}
