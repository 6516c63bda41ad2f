import Pellowick

WeatherParticles {
    particles.texture: "Art/World/Particles/Glow.svg"
    particles.rate: 18
    particles.additive: true
    particles.direction: Qt.point(55, 100)
    particles.speed: Qt.point(2, 6)
    particles.size: Qt.point(0.5, 1.2)
    particles.sway: 0.7
    particles.startColors: ["#ffb02e", "#ff7a2e"]
}
