import Pellowick
import "../Widgets"

RectItem {
    readonly property alias panel: panel

    Canvas { sortingOrder: 2 }
    SkimmoPlayMultiPlayerHeaderPanel {
        id: panel
        animationType: TarvoUIPanel.Slide
        hiddenPosition: "0,260"
        timerNode: timer.timer
        roundTimerLimitObjects: hurry
        raceModeObjects: firstIn
        playerNameLabel: winner
    }

    RectItem {
        ScreenSafeAreaConfiner {}

        Pill {
            anchor: Anchor.TopRight
            position: "-44,-36"
            size: "510,120"
            shadow: 8

            Label { id: hurry; margins: [40, 6, 156, 10]; localized: "MATCH_HURRY"; fontSize: Theme.headingSize }
            RectItem {
                id: firstIn
                active: false
                margins: [40, 10, 156, 12]

                Label { id: winner; margins: [0, 0, 0, 42]; color: Theme.yellow }
                Label { margins: [0, 54, 0, 0]; localized: "MATCH_FIRST_IN"; fontSize: Theme.smallSize }
            }
            RoundTimer { id: timer; anchor: Anchor.Right; position: "10,0" }
        }
    }
}
