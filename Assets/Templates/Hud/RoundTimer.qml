import Pellowick
import "../Widgets"

RectItem {
    readonly property alias timer: timer

    size: "150,150"

    RoundTimerNode { id: timer; roundTimer: dial; fillImage: dial.ring; timeText: dial.label }

    DialFace { id: dial; anchor: Anchor.Fill; size: "0,0"; ringColor: Theme.orange }
}
