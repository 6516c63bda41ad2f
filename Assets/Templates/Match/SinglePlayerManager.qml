import Pellowick

WorldObject {
    NetworkObject {}
    SinglePlayerManager {
        singlePlayerMachineTemplate: "Match/SinglePlayerMachine"
        pauseMenuUI: Program.has("PauseMenuUI") ? "Hud/PauseMenu" : ""
    }
}
