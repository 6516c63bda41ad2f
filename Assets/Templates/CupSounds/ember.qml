import Pellowick

WorldObject {
    SkimmoCupSound { previewImage: "Art/CupSounds/ember.svg" }
    AudioSource { clip: "CupSounds/ember" }
}
