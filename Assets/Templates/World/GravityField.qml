import Pellowick

WorldObject {
    GravityFieldLook { frame: frame; streaks: streaks; arrows: arrows; tinted: [frame, streaks] }
    SpriteRenderer {
        id: frame
        texture: "Art/World/Nodes/FieldFrame.svg"
        drawMode: SpriteRenderer.Sliced
        border: 48
        sortingLayer: Renderer.BehindTerrain
        sortingOrder: -3
    }
    WorldObject {
        SpriteRenderer {
            id: streaks
            shader: "Render/Scrolling"
            texture: "Art/World/Nodes/FieldStreaks.svg"
            drawMode: SpriteRenderer.Tiled
            pixelsPerUnit: 24
            sortingLayer: Renderer.BehindTerrain
            sortingOrder: -2
        }
        SpriteParallaxEffect { parallaxEffect: 0 }
    }
    WorldObject {
        SpriteRenderer {
            id: arrows
            shader: "Render/Scrolling"
            texture: "Art/World/Nodes/FieldArrows.svg"
            drawMode: SpriteRenderer.Tiled
            pixelsPerUnit: 24
            sortingLayer: Renderer.BehindTerrain
            sortingOrder: -1
        }
        SpriteParallaxEffect { parallaxEffect: 0 }
    }
}
