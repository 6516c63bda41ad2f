import Pellowick

WorldObject {
    SkimmoCupSound { previewImage: "Art/CupSounds/pigeon.svg" }
    AudioSource { clip: "CupSounds/pigeon" }
}
