import Pellowick
import "../../Widgets"

// Wire it with `onClicked`.
ButtonFace {
    id: face

    signal clicked()

    size: "250,104"
    fontSize: Theme.bodySize

    SkimmoButton { onClicked: face.clicked() }
}
