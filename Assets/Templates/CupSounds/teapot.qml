import Pellowick

WorldObject {
    SkimmoCupSound { previewImage: "Art/CupSounds/teapot.svg" }
    AudioSource { clip: "CupSounds/teapot" }
}
