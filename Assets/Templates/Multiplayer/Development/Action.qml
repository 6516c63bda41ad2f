import Pellowick
import "../../Widgets"

// Its caption is faint while it cannot be clicked. Wire it with `onClicked`.
ButtonFace {
    id: face

    signal clicked()

    size: "250,104"
    fontSize: Theme.bodySize

    SkimmoButton { onClicked: face.clicked() }
    SkimmoButtonText { label: face.label }
}
