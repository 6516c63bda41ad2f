import Pellowick

WorldObject {
    SkimmoCupSound { previewImage: "Art/CupSounds/thunderhead.svg" }
    AudioSource { clip: "CupSounds/thunderhead" }
}
