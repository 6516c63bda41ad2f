import Pellowick

WorldObject {
    SkimmoCupSound { previewImage: "Art/CupSounds/deep-diver.svg" }
    AudioSource { clip: "CupSounds/deep-diver" }
}
