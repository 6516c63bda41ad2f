// Hot streaks.
Burst {
    texture: "Art/World/Particles/Dot.svg"
    size: "0.3,0.5"
    speed: "18,42"
    rotation: "0,0"
    alignToVelocity: true
    stretch: 0.06
    lifetime: "0.3,0.6"
}
