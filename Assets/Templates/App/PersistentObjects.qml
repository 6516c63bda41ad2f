import Pellowick

// Created before the first scene, and kept until the game quits.
WorldObject {
    Dimmer { objectName: "OverlayBackground" }
    MusicPlayer { objectName: "SkimmoMusicPlayer" }
    Wipe { objectName: "TransitionManager" }
}
