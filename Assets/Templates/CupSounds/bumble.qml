import Pellowick

WorldObject {
    SkimmoCupSound { previewImage: "Art/CupSounds/bumble.svg" }
    AudioSource { clip: "CupSounds/bumble" }
}
