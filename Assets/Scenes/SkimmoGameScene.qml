import Pellowick
import "../Templates"

// Also loads in programs without a window. Whatever draws or sounds comes in through `Include` and `Program.has`.
Scene {
    SkimmoGame {
        game.singleplayerGameModeTemplate: "Match/SinglePlayerManager"
        game.friendlyMatchGameModeTemplate: "Match/FriendlyMatchManager"
        game.lowestFlapsGameTypeTemplate: "Match/LowestFlapsManager"
        game.raceGameTypeTemplate: "Match/RaceManager"
        game.avatarTemplate: Program.has("SkimmoClientBird") ? "Birds/Avatar" : ""
    }

    WorldObject {
        objectName: "View"
        Include { source: "World/GameView"; needs: "SkimmoCameraController" }
        Include { source: "World/TouchInput"; needs: "SkimmoTouchInputListener" }
        Include { source: "Hud/GameHud"; needs: "SkimmoInputHUDPanel" }
    }
}
