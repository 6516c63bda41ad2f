import Pellowick

// What lies over the world for as long as the game scene lasts.
RectItem {
    Canvas { sortingOrder: 0 }
    ScreenCanvas {}
    MatchScreenListener {}

    WorldObject { BlurGameCamera {} }
    TouchControls { objectName: "TouchControls" }

    RectItem {
        ScreenSafeAreaConfiner {}

        FlapCounters {}
        LagIndicator { objectName: "LagIndicator" }
        Countdown { objectName: "Countdown" }
    }
    // A match's own screen goes here, over the rest.
    RectItem { objectName: "ScreenUI" }
}
