import Pellowick
import "../Widgets"

Box {
    color: "#cc111838"

    Canvas { sortingOrder: 1900 }
    UndismissablePopup { localizedStringEvent: message }

    Panel {
        size: "1080,0"

        ColumnLayout { padding: [64, 80, 64, 96] }

        DarkLabel { id: message; size: "940,0"; fontSize: 50; wrap: true }
    }
}
