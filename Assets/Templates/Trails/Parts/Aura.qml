import Pellowick

// The light round a legendary bird, which breathes even at rest.
ParticleSystem {
    texture: "Art/World/Particles/Glow.svg"
    sortingOrder: -5
    local: true
    rate: 2
    size: "6,7"
    alphaOverLifetime: [0, 0.6, 0]
}
