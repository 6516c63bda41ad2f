import Pellowick

WorldObject {
    SkimmoCupSound { previewImage: "Art/CupSounds/kiwi.svg" }
    AudioSource { clip: "CupSounds/kiwi" }
}
