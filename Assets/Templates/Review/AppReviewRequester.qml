import Pellowick
import "../Widgets"

// Kept for the whole run. Its button, for developers, sits at the top, between the player's name and the stars.
RectItem {
    objectName: "AppReviewRequester"

    Canvas { sortingOrder: 60 }
    ScreenSafeAreaConfiner {}
    SkimmoAppReviewRequester { debugRateButton: debugRate }

    RectItem {
        anchor: Anchor.Top
        position: "0,-24"
        size: "120,120"

        IconFace {
            objectName: "DebugRateButton"
            size: "120,120"
            color: Theme.purple
            icon: "Art/UI/StarGold.svg"

            CustomButton { id: debugRate }
        }
    }
}
