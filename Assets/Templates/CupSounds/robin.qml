import Pellowick

WorldObject {
    SkimmoCupSound { previewImage: "Art/CupSounds/robin.svg" }
    AudioSource { clip: "CupSounds/robin" }
}
