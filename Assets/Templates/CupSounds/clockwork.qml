import Pellowick

WorldObject {
    SkimmoCupSound { previewImage: "Art/CupSounds/clockwork.svg" }
    AudioSource { clip: "CupSounds/clockwork" }
}
