import Pellowick

WorldObject {
    SpriteRenderer {
        shader: "Render/Scrolling"
        drawMode: SpriteRenderer.Tiled
        pixelsPerUnit: 16
        sortingLayer: Renderer.BehindTerrain
    }
}
