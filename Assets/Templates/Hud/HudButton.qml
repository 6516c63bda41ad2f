import Pellowick
import "../Widgets"

// A square button over the world, faint while it cannot be clicked. Wire it with `onClicked`.
IconFace {
    id: face

    signal clicked()

    SkimmoButton { onClicked: face.clicked() }
    SkimmoButtonIcon { iconImage: face.image; iconSprite: face.icon }
}
