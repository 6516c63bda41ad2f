import Pellowick

// Bursts when it is activated, and goes on twinkling.
RenderItem {
    size: "10,10"
    zoom: 40

    ParticleSystem {
        texture: "Art/World/Particles/Petal.svg"
        looping: false
        burst: 90
        direction: Qt.point(-10, 190)
        shapeRadius: Qt.point(0.5, 2)
        speed: Qt.point(14, 52)
        drag: 2.4
        acceleration: Qt.point(0, -11)
        sway: 0.4
        lifetime: Qt.point(2.2, 3.6)
        size: Qt.point(0.7, 1.25)
        rotation: Qt.point(0, 360)
        spin: Qt.point(-360, 360)
        sizeOverLifetime: [1, 1, 1, 1, 0]
        startColors: [Theme.yellow, Theme.red, Theme.green, Theme.sky, Theme.purple, Theme.orange]
    }
    ParticleSystem {
        texture: "Art/World/Particles/Spark.svg"
        rate: 9
        shapeRadius: Qt.point(4.2, 7)
        speed: Qt.point(0.3, 1.2)
        lifetime: Qt.point(0.8, 1.4)
        size: Qt.point(0.8, 1.9)
        sizeOverLifetime: [0, 1, 0.6, 0]
        startColors: [Theme.white, "#fff2a8"]
    }
}
