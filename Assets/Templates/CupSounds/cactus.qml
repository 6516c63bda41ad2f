import Pellowick

WorldObject {
    SkimmoCupSound { previewImage: "Art/CupSounds/cactus.svg" }
    AudioSource { clip: "CupSounds/cactus" }
}
