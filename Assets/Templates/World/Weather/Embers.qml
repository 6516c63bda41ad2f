import Pellowick

WorldObject {
    ParticleSystem {
        texture: "Art/World/Particles/Glow.svg"
        sortingLayer: Renderer.BehindTerrain
        sortingOrder: -10
        prewarm: true
        shapeSize: Qt.point(240, 120)
        lifetime: Qt.point(5, 8)
        alphaOverLifetime: [0, 1, 1, 1, 1, 0]
        rate: 18
        additive: true
        direction: Qt.point(55, 100)
        speed: Qt.point(2, 6)
        size: Qt.point(0.5, 1.2)
        sway: 0.7
        startColors: ["#ffb02e", "#ff7a2e"]
    }
}
