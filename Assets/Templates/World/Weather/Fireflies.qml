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
        rate: 12
        additive: true
        speed: Qt.point(0.4, 1.4)
        size: Qt.point(0.8, 1.7)
        sway: 0.8
        startColors: ["#c8ff7a", "#7af0ff"]
    }
}
