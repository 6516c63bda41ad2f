import Pellowick

// Things that a bird leaves along its way, and none while it rests. They pop up, hang there and shrink away.
ParticleSystem {
    sortingOrder: -2
    maxParticles: 60
    shapeRadius: "0,0.6"
    speed: "0.5,2.5"
    drag: 1.5
    lifetime: "0.7,1"
    rotation: "-25,25"
    spin: "-50,50"
    sizeOverLifetime: [0.5, 1, 1, 0.9, 0.7, 0]
}
