import Pellowick

WorldObject {
    SpriteRenderer { texture: "Art/World/Nodes/Cup.svg"; pivot: Qt.point(0.5, 0.6); color: "#d8dcf0"; sortingOrder: -4 }
    WorldObject {
        position: Qt.point(0, -2)
        scale: Qt.point(0.6, 0.6)
        SpriteRenderer { texture: "Art/World/Nodes/GhostPole.svg"; pivot: Qt.point(0.5, 0); color: "#d0ffffff"; sortingOrder: -2 }
    }
    WorldObject {
        position: Qt.point(0, 4.8)
        FlagRenderer { texture: "Art/World/Nodes/GhostFlag.svg"; size: Qt.point(4.5, 3); color: "#d0ffffff"; sortingOrder: -3 }
    }
    ParticleSystem {
        texture: "Art/World/Particles/Spark.svg"
        prewarm: true
        rate: 2.5
        shapeSize: Qt.point(2.4, 0.5)
        direction: Qt.point(80, 100)
        speed: Qt.point(1, 2)
        lifetime: Qt.point(1.4, 2.2)
        size: Qt.point(0.6, 1.1)
        sway: 0.3
        sizeOverLifetime: [0, 1, 0.8, 0]
    }
}
