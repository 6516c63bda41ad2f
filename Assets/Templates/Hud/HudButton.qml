import Pellowick
import "../Widgets"

// A square button over the world. Wire it with `onClicked`.
IconFace {
    id: face

    signal clicked()

    SkimmoButton { onClicked: face.clicked() }
}
