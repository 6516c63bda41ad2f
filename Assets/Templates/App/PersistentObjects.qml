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
    // The same for what the menus and the first hole create.
    WorldObject {
        objectName: "TemplatePreparer"
        TemplatePreparer { scenes: ["SkimmoMainMenuScene", "SkimmoGameScene"] }
    }
}
