// One ring that widens and fades.
Burst {
    texture: "Art/Effects/Halo.svg"
    burst: 1
    lifetime: "0.4,0.4"
    sizeOverLifetime: [0.15, 0.65, 0.9, 1]
    alphaOverLifetime: [1, 1, 0]
}
