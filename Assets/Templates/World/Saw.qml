import Pellowick

WorldObject {
    SawLook { blade: blade }
    AudioSource { clip: "Sfx/SawLoop"; loop: true; playOnEnable: true; spatialBlend: 1; minDistance: 4; maxDistance: 32 }
    WorldObject {
        SpriteRenderer { id: blade; texture: "Art/World/Nodes/SawBlade.svg"; sortingLayer: Renderer.Terrain; sortingOrder: -1 }
    }
}
