import Pellowick

WorldObject {
    ParticleSystem {
        texture: "Art/World/Particles/Bubble.svg"
        color: "#e4ff2e"
        sortingOrder: -5
        prewarm: true
        rate: 1.4
        shapeOffset: Qt.point(0, 0.8)
        shapeSize: Qt.point(3, 0.4)
        direction: Qt.point(90, 90)
        speed: Qt.point(1.2, 2.4)
        lifetime: Qt.point(0.9, 1.7)
        size: Qt.point(0.6, 1.2)
        sway: 0.2
        sizeOverLifetime: [0.2, 0.8, 1, 1, 1.1]
        alphaOverLifetime: [1, 1, 1, 1, 1, 1, 0]
    }
}
