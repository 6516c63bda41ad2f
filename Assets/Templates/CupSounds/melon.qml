import Pellowick

WorldObject {
    SkimmoCupSound { previewImage: "Art/CupSounds/melon.svg" }
    AudioSource { clip: "CupSounds/melon" }
}
