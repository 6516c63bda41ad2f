import Pellowick

WorldObject {
    SkimmoCupSound { previewImage: "Art/CupSounds/hen.svg" }
    AudioSource { clip: "CupSounds/hen" }
}
