import Pellowick

WorldObject {
    NodeLook {}
    SpriteRenderer { texture: "Art/World/Nodes/Pivot.svg"; pixelsPerUnit: 40 }
}
