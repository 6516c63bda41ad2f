import Pellowick

WorldObject {
    PortalLook {
        surface: surface
        glow: glow
        sparks: sparks
        upperEnd: upperEnd
        lowerEnd: lowerEnd
        tinted: [surface, glow]
    }
    SpriteRenderer { id: glow; texture: "Art/World/Nodes/PortalGlow.svg"; pivot: Qt.point(0, 0.5); size: Qt.point(6, 6); sortingOrder: 1 }
    SpriteRenderer { id: surface; texture: "Art/World/Nodes/PortalSurface.svg"; pixelsPerUnit: 24; sortingOrder: 2 }
    ParticleSystem {
        id: sparks
        texture: "Art/World/Particles/Spark.svg"
        sortingOrder: 3
        local: true
        prewarm: true
        rate: 9
        shapeRadius: Qt.point(3, 4.5)
        direction: Qt.point(0, 0)
        speed: Qt.point(-3.6, -3)
        size: Qt.point(0.6, 1.1)
        sizeOverLifetime: [0, 1, 1, 0.2]
    }
    WorldObject {
        id: upperEnd
        SpriteRenderer { texture: "Art/World/Nodes/PortalCap.svg"; pixelsPerUnit: 36; sortingOrder: 4 }
    }
    WorldObject {
        id: lowerEnd
        SpriteRenderer { texture: "Art/World/Nodes/PortalCap.svg"; pixelsPerUnit: 36; sortingOrder: 4 }
    }
}
