import Pellowick

// Particles that fly apart at once, slow down and shrink away.
ParticleSystem {
    sortingLayer: Renderer.Foreground
    looping: false
    drag: 4
    lifetime: "0.5,0.8"
    rotation: "0,360"
    sizeOverLifetime: [0.7, 1, 0.9, 0.6, 0]
}
