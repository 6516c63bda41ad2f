import Pellowick

WorldObject {
    SkimmoCupSound { previewImage: "Art/CupSounds/postie.svg" }
    AudioSource { clip: "CupSounds/postie" }
}
