import Pellowick

WorldObject {
    SkimmoCupSound { previewImage: "Art/CupSounds/budgie.svg" }
    AudioSource { clip: "CupSounds/budgie" }
}
