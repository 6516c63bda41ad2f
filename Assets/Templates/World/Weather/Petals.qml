import Pellowick

WeatherParticles {
    particles.texture: "Art/World/Particles/Petal.svg"
    particles.rate: 7
    particles.direction: Qt.point(-35, -10)
    particles.speed: Qt.point(3, 5)
    particles.size: Qt.point(0.6, 0.95)
    particles.rotation: Qt.point(0, 360)
    particles.spin: Qt.point(-140, 140)
    particles.sway: 0.8
    particles.startColors: ["#ffffff", "#ffd9e6", "#fff3b8"]
}
