import Pellowick

WorldObject {
    NetworkObject {}
    SinglePlayerManager { singlePlayerMachineTemplate: "Match/SinglePlayerMachine" }
}
