import Pellowick

// What flies out with the bird. The epic and legendary layers come on top of the plain one.
RenderItem {
    id: celebration

    component Burst: ParticleSystem {
        playOnEnable: false
        looping: false
        shapeRadius: Qt.point(1, 4)
        drag: 2.4
        acceleration: Qt.point(0, -11)
        lifetime: Qt.point(2, 3.4)
        rotation: Qt.point(0, 360)
        spin: Qt.point(-300, 300)
        sizeOverLifetime: [1, 1, 1, 1, 0]
    }
    component Shockwave: ParticleSystem {
        texture: "Art/World/Particles/Ring.svg"
        playOnEnable: false
        lifetime: Qt.point(0.7, 0.7)
        size: Qt.point(44, 44)
        sizeOverLifetime: [0.15, 0.6, 0.85, 1]
        alphaOverLifetime: [0.8, 0.4, 0]
    }

    readonly property alias particles: sparkles
    readonly property alias epic: epic
    readonly property alias legendary: legendary

    size: "10,10"
    zoom: 40

    ParticleSystem {
        id: sparkles
        texture: "Art/World/Particles/Spark.svg"
        playOnEnable: false
        rate: 10
        shapeRadius: Qt.point(8, 15)
        speed: Qt.point(0.3, 1.2)
        lifetime: Qt.point(0.8, 1.4)
        size: Qt.point(0.8, 1.9)
        sizeOverLifetime: [0, 1, 0.6, 0]
        startColors: [Theme.white, "#fff2a8"]
    }
    Shockwave { looping: false; burst: 1 }
    Burst { texture: "Art/Egg/Shard.svg"; burst: 22; speed: Qt.point(24, 56); size: Qt.point(0.9, 1.8); acceleration: Qt.point(0, -34); startColors: [Theme.cream] }
    Burst { texture: "Art/Effects/Feather.svg"; burst: 16; speed: Qt.point(18, 44); size: Qt.point(1.3, 2); acceleration: Qt.point(0, -5); sway: 0.6; spin: Qt.point(-70, 70) }

    WorldObject {
        id: epic
        objectName: "EpicParticles"

        Burst {
            texture: "Art/World/Particles/Petal.svg"
            burst: 120
            speed: Qt.point(20, 70)
            size: Qt.point(0.7, 1.25)
            sway: 0.4
            startColors: [Theme.yellow, Theme.red, Theme.green, Theme.sky, Theme.white]
        }
        Shockwave { duration: 1.2; burst: 1; lifetime: Qt.point(1.8, 1.8); alphaOverLifetime: [0.4, 0.2, 0] }
    }
    WorldObject {
        id: legendary
        objectName: "LegendaryParticles"

        Burst { texture: "Art/Effects/Star.svg"; burst: 40; speed: Qt.point(30, 80); size: Qt.point(1.2, 2.6); startColors: ["#ffe066"] }
        Burst {
            texture: "Art/Effects/Star.svg"
            looping: true
            rate: 16
            direction: Qt.point(20, 160)
            speed: Qt.point(20, 34)
            drag: 0.5
            acceleration: Qt.point(0, -20)
            size: Qt.point(0.9, 1.9)
            startColors: ["#ffe066", Theme.white]
        }
    }
}
