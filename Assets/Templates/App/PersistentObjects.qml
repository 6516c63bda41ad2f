import Pellowick
import "../Dialogs"

// Created before the first scene, and kept until the game quits.
WorldObject {
    WorldObject { objectName: "DataManager"; DataManager {} }
    // Before any bird flies, any friendly match starts or any round ends.
    WorldObject {
        objectName: "StatisticsManager"
        StatisticsManager {}
        SkimmoGameStatisticsTracker {}
    }
    Dimmer { objectName: "OverlayBackground" }
    MessageDialog { objectName: "DialogPopup" }
    QuestionDialog { objectName: "ConfirmationDialog" }
    EmailDialog { objectName: "EmailEntryDialog" }
    UpdateDialog { objectName: "AppUpdateRequiredDialog" }
    MusicPlayer { objectName: "SkimmoMusicPlayer" }
    Wipe { objectName: "TransitionManager" }
    // While the first menus show, so that the first hole's HUD finds its letters made.
    WorldObject { objectName: "GlyphPreparer"; GlyphPreparer {} }
    // The same for what the menus and the first hole create, largest first.
    WorldObject {
        objectName: "TemplatePreparer"
        TemplatePreparer {
            templates: [
                "Hud/GameHud", "Hud/PauseMenu", "Hud/BirdOverlay", "Results/ScoreBoard", "World/GameView",
                "Hud/ClientScreen", "NetworkBird", "Birds/Avatar", "SinglePlayer/WorldTile", "SinglePlayer/CourseTile",
                "SinglePlayer/HoleTile", "SinglePlayer/Parts/CourseStar", "World/TouchInput", "NetworkPlayer",
                "Match/SinglePlayerManager", "Match/SinglePlayerMachine", "Match/LowestFlapsManager",
                "Match/ServerMachine", "Analytics/BirdTracker", "Birds/StatisticsTracker", "Birds/BirdSkin",
                "Birds/DefaultCupSound"
            ]
        }
    }
}
