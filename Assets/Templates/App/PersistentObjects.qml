import Pellowick
import "../Dialogs"

// Created before the first scene, and kept until the game quits.
WorldObject {
    WorldObject { objectName: "DataManager"; DataManager {} }
    Dimmer { objectName: "OverlayBackground" }
    MessageDialog { objectName: "DialogPopup" }
    QuestionDialog { objectName: "ConfirmationDialog" }
    EmailDialog { objectName: "EmailEntryDialog" }
    UpdateDialog { objectName: "AppUpdateRequiredDialog" }
    MusicPlayer { objectName: "SkimmoMusicPlayer" }
    Wipe { objectName: "TransitionManager" }
}
