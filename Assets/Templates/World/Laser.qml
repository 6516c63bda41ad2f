import Pellowick

WorldObject {
    LaserRenderer {
        beam: beam
        guide: guide
        lamp: lamp
        dustParticleSystem: dust
        startParticleSystem: muzzle
        endParticleSystem: sparks
        hum: hum
        fireSound: "Sfx/LaserFire"
        tinted: [guide, lamp]
    }
    AudioSource { id: hum; clip: "Sfx/LaserLoop"; loop: true; spatialBlend: 1; minDistance: 6; maxDistance: 45 }
    SpriteRenderer { id: beam; shader: "World/Beam"; size: Qt.point(0, 2); pivot: Qt.point(0, 0.5); sortingOrder: 3 }
    SpriteRenderer {
        id: guide
        texture: "Art/World/Nodes/Guide.svg"
        drawMode: SpriteRenderer.Tiled
        size: Qt.point(0, 0.5)
        pivot: Qt.point(0, 0.5)
        color: "#a0ffffff"
        sortingOrder: 3
    }
    SpriteRenderer { texture: "Art/World/Nodes/Laser.svg"; pivot: Qt.point(0.84, 0.5); pixelsPerUnit: 36; sortingOrder: 4 }
    WorldObject {
        position: Qt.point(-1.64, 0)
        SpriteRenderer { id: lamp; texture: "Art/World/Particles/Dot.svg"; size: Qt.point(0.95, 0.95); sortingOrder: 5 }
    }
    ParticleSystem {
        id: dust
        texture: "Art/World/Particles/Dot.svg"
        sortingOrder: 5
        rate: 22
        shapeSize: Qt.point(0, 1.4)
        speed: Qt.point(0.3, 1.2)
        lifetime: Qt.point(0.3, 0.6)
        size: Qt.point(0.25, 0.45)
        sizeOverLifetime: [1, 1, 0]
    }
    ParticleSystem {
        id: muzzle
        texture: "Art/World/Particles/Glow.svg"
        sortingOrder: 6
        local: true
        rate: 24
        shapeOffset: Qt.point(0.4, 0)
        lifetime: Qt.point(0.12, 0.18)
        size: Qt.point(2.2, 3.2)
        alphaOverLifetime: [0.9, 0]
    }
    WorldObject {
        ParticleSystem {
            id: sparks
            texture: "Art/World/Particles/Spark.svg"
            sortingOrder: 7
            rate: 36
            direction: Qt.point(105, 255)
            speed: Qt.point(4, 10)
            drag: 4
            lifetime: Qt.point(0.2, 0.4)
            size: Qt.point(0.9, 1.7)
            sizeOverLifetime: [1, 0]
        }
    }
}
