import Pellowick

// What every kind of weather shares: particles behind the terrain over an area of 240 by 120, already under way when the
// hole appears, each fading in and out over five to eight seconds. A kind of weather sets their look and motion
// through `particles`.
WorldObject {
    property alias particles: particles

    ParticleSystem {
        id: particles
        sortingLayer: Renderer.BehindTerrain
        sortingOrder: -10
        prewarm: true
        shapeSize: Qt.point(240, 120)
        lifetime: Qt.point(5, 8)
        alphaOverLifetime: [0, 1, 1, 1, 1, 0]
    }
}
