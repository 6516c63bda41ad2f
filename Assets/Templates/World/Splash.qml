import Pellowick

WorldObject {
    SkimmoDeathEvent {}
    ParticleSystem {
        texture: "Art/World/Particles/Dot.svg"
        sortingLayer: Renderer.Foreground
        sortingOrder: -1
        looping: false
        burst: 26
        shapeOffset: Qt.point(0, 0.6)
        shapeSize: Qt.point(2, 0)
        direction: Qt.point(58, 122)
        speed: Qt.point(8, 21)
        acceleration: Qt.point(0, -42)
        lifetime: Qt.point(0.5, 0.85)
        size: Qt.point(0.4, 1)
        sizeOverLifetime: [1, 1, 0.8, 0]
        alignToVelocity: true
        stretch: 0.04
    }
    ParticleSystem {
        texture: "Art/World/Particles/Dot.svg"
        sortingLayer: Renderer.Foreground
        sortingOrder: -1
        looping: false
        burst: 9
        shapeOffset: Qt.point(0, 0.6)
        shapeSize: Qt.point(3, 0.3)
        direction: Qt.point(10, 170)
        speed: Qt.point(2, 6)
        drag: 4
        lifetime: Qt.point(0.4, 0.7)
        size: Qt.point(1.4, 2.2)
        sizeOverLifetime: [0.6, 1, 0.7, 0]
    }
}
