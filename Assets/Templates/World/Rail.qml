import Pellowick

WorldObject {
    NodeLook {}
    LineRenderer {
        texture: "Art/World/Nodes/Track.svg"
        width: 0.8
        tileLength: 1.6
        color: "#d0ffffff"
        sortingLayer: Renderer.BehindTerrain
    }
}
