import Pellowick

WorldObject {
    AudioSource { id: first }
    AudioSource { id: second }
    InitializationMenu {}
    SkimmoMusicPlayer {
        audioSource0: first
        audioSource1: second
        mainMenu: "Music/MainMenu"
        gameplay: "Music/Gameplay"
        singlePlayerResults: "Music/SinglePlayerResults"
        eggOpening: "Music/EggOpening"
    }
}
