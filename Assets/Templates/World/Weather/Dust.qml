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
        rate: 12
        direction: Qt.point(-6, 6)
        speed: Qt.point(6, 11)
        size: Qt.point(0.2, 0.4)
        color: "#b0fff3d6"
    }
}
