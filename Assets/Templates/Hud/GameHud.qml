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
        // The present tick, with --debug-smoothing.
        Label {
            objectName: "TickNumber"
            anchor: Anchor.TopLeft
            position: "48,-190"
            size: "320,56"
            align: Anchor.Left
            fontSize: Theme.smallSize

            TickNumber {}
        }
        Countdown { objectName: "Countdown" }
    }
    // A match's own screen goes here, over the rest.
    RectItem { objectName: "ScreenUI" }
}
