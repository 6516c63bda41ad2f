import Pellowick

WorldObject {
    ParticleSystem {
        texture: "Art/World/Particles/Dot.svg"
        sortingLayer: Renderer.BehindTerrain
        sortingOrder: -10
        prewarm: true
        shapeSize: Qt.point(240, 120)
        lifetime: Qt.point(5, 8)
        alphaOverLifetime: [0, 1, 1, 1, 1, 0]
        rate: 36
        direction: Qt.point(-95, -70)
        speed: Qt.point(3, 6)
        size: Qt.point(0.25, 0.6)
        sway: 0.7
        color: "#e0ffffff"
    }
}
