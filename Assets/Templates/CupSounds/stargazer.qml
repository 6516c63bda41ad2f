import Pellowick

WorldObject {
    SkimmoCupSound { previewImage: "Art/CupSounds/stargazer.svg" }
    AudioSource { clip: "CupSounds/stargazer" }
}
