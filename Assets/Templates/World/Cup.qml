import Pellowick

WorldObject {
    SpriteRenderer { texture: "Art/World/Nodes/Cup.svg"; pivot: Qt.point(0.5, 0.6); sortingOrder: -4 }
    WorldObject {
        position: Qt.point(0, -2)
        SpriteRenderer { texture: "Art/World/Nodes/Pole.svg"; pivot: Qt.point(0.5, 0); sortingOrder: -2 }
    }
    WorldObject {
        position: Qt.point(0, 9.7)
        FlagRenderer { texture: "Art/World/Nodes/Flag.svg"; size: Qt.point(6.6, 4.4); sortingOrder: -3 }
    }
}
