import Pellowick
import "../Widgets"

Box {
    color: "#111838"

    Canvas {}
    CanvasGroup {}
    OverlayBackground {
        text: text
        loadingSpinnerImage: spinner
    }

    Spinner {
        id: spinner
        objectName: "Spinner"
        position: "0,60"
    }
    Label {
        id: text
        objectName: "Text"
        position: "0,-140"
        size: "1300,200"
        fontSize: Theme.headingSize
        wrap: true
    }
}
