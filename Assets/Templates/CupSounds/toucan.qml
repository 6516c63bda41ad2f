import Pellowick

WorldObject {
    SkimmoCupSound { previewImage: "Art/CupSounds/toucan.svg" }
    AudioSource { clip: "CupSounds/toucan" }
}
