import Pellowick

WorldObject {
    WorldObject {
        position: Qt.point(0, -0.35)
        SpriteRenderer { texture: "Art/World/Nodes/Tee.svg"; sortingOrder: -2 }
    }
    WorldObject {
        objectName: "Sign"
        position: Qt.point(-5.6, -0.2)
        SpriteRenderer { texture: "Art/World/Nodes/TeeSign.svg"; pivot: Qt.point(0.5, 0.04); sortingOrder: -3 }
    }
}
