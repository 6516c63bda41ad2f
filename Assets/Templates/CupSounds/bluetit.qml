import Pellowick

WorldObject {
    SkimmoCupSound { previewImage: "Art/CupSounds/bluetit.svg" }
    AudioSource { clip: "CupSounds/bluetit" }
}
