import Pellowick
import "../Widgets"

// Kept for the whole run. Its button, for developers, sits beside the header's debug-unlock button.
RectItem {
    objectName: "AppReviewRequester"

    Canvas { sortingOrder: 60 }
    ScreenSafeAreaConfiner {}
    SkimmoAppReviewRequester { debugRateButton: debugRate }

    RectItem {
        anchor: Anchor.Bottom
        position: "170,24"
        size: "136,136"

        IconFace {
            objectName: "DebugRateButton"
            color: Theme.purple
            icon: "Art/UI/StarGold.svg"

            CustomButton { id: debugRate }
        }
    }
}
