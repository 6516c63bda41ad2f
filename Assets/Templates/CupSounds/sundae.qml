import Pellowick

WorldObject {
    SkimmoCupSound { previewImage: "Art/CupSounds/sundae.svg" }
    AudioSource { clip: "CupSounds/sundae" }
}
