import Pellowick

WorldObject {
    ParticleSystem {
        texture: "Art/World/Particles/Petal.svg"
        sortingLayer: Renderer.BehindTerrain
        sortingOrder: -10
        prewarm: true
        shapeSize: Qt.point(240, 120)
        lifetime: Qt.point(5, 8)
        alphaOverLifetime: [0, 1, 1, 1, 1, 0]
        rate: 7
        direction: Qt.point(-35, -10)
        speed: Qt.point(3, 5)
        size: Qt.point(0.6, 0.95)
        rotation: Qt.point(0, 360)
        spin: Qt.point(-140, 140)
        sway: 0.8
        startColors: ["#ffffff", "#ffd9e6", "#fff3b8"]
    }
}
