import Pellowick

WorldObject {
    SpriteRenderer { texture: "Art/World/Nodes/PortalCap.svg"; pixelsPerUnit: 44; sortingLayer: Renderer.BehindTerrain; sortingOrder: 1 }
}
