import Pellowick

WorldObject {
    SkimmoCupSound { previewImage: "Art/CupSounds/flamingo.svg" }
    AudioSource { clip: "CupSounds/flamingo" }
}
