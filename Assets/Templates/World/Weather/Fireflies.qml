import Pellowick

WeatherParticles {
    particles.texture: "Art/World/Particles/Glow.svg"
    particles.rate: 12
    particles.additive: true
    particles.speed: Qt.point(0.4, 1.4)
    particles.size: Qt.point(0.8, 1.7)
    particles.sway: 0.8
    particles.startColors: ["#c8ff7a", "#7af0ff"]
}
