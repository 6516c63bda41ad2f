import Pellowick

WorldObject {
    SkimmoCupSound { previewImage: "Art/CupSounds/puffin.svg" }
    AudioSource { clip: "CupSounds/puffin" }
}
