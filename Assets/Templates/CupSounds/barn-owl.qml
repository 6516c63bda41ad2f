import Pellowick

WorldObject {
    SkimmoCupSound { previewImage: "Art/CupSounds/barn-owl.svg" }
    AudioSource { clip: "CupSounds/barn-owl" }
}
