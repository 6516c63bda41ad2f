import Pellowick

// The rattle of the cup itself, under every bird's own sound.
WorldObject {
    SkimmoCupSound {}
    AudioSource { clip: "Sfx/Cup"; volume: 0.8 }
}
