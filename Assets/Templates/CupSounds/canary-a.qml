import Pellowick

WorldObject {
    SkimmoCupSound { previewImage: "Art/CupSounds/canary-a.svg" }
    AudioSource { clip: "CupSounds/canary-a" }
}
