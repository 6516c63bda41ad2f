import Pellowick

WorldObject {
    ShieldLook { tinted: [body] }
    SpriteRenderer { id: body; texture: "Art/World/Nodes/Shield.svg"; sortingOrder: 1 }
    SpriteRenderer { texture: "Art/World/Nodes/ShieldShine.svg"; sortingOrder: 2 }
}
