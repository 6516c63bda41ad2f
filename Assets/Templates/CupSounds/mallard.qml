import Pellowick

WorldObject {
    SkimmoCupSound { previewImage: "Art/CupSounds/mallard.svg" }
    AudioSource { clip: "CupSounds/mallard" }
}
