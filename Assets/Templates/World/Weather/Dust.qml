import Pellowick

WeatherParticles {
    particles.texture: "Art/World/Particles/Dot.svg"
    particles.rate: 12
    particles.direction: Qt.point(-6, 6)
    particles.speed: Qt.point(6, 11)
    particles.size: Qt.point(0.2, 0.4)
    particles.color: "#b0fff3d6"
}
