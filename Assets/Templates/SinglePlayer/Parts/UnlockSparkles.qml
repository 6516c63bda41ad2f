import Pellowick

RectItem {
    Image { size: "640,640"; sprite: "Art/UI/Rays.svg"; color: "#ffe27a"; Spin { degreesPerSecond: 60 } }
    RenderItem {
        size: "10,10"

        ParticleSystem {
            texture: "Art/World/Particles/Spark.svg"
            burst: 22
            duration: 2
            rate: 16
            shapeRadius: Qt.point(30, 70)
            speed: Qt.point(120, 360)
            drag: 2
            lifetime: Qt.point(0.5, 0.9)
            size: Qt.point(36, 76)
            sizeOverLifetime: [0.4, 1, 0.7, 0]
            startColors: [Theme.white, Theme.yellow]
        }
    }
}
