import Pellowick

WorldObject {
    SkimmoCupSound { previewImage: "Art/CupSounds/paper-crane.svg" }
    AudioSource { clip: "CupSounds/paper-crane" }
}
