import Pellowick

WeatherParticles {
    particles.texture: "Art/World/Particles/Dot.svg"
    particles.rate: 36
    particles.direction: Qt.point(-95, -70)
    particles.speed: Qt.point(3, 6)
    particles.size: Qt.point(0.25, 0.6)
    particles.sway: 0.7
    particles.color: "#e0ffffff"
}
