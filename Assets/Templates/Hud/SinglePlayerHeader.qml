import Pellowick
import "../Widgets"

RectItem {
    readonly property alias panel: panel

    Canvas { sortingOrder: 2 }
    SkimmoPlaySinglePlayerHeaderPanel {
        id: panel
        animationType: TarvoUIPanel.Slide
        hiddenPosition: "0,260"
        holeNumberLabel: number
        holeNumberFlag: flag
        stopwatchNode: stopwatch
        restartButton: restartSlot
        pauseButton: pauseSlot
    }
    PauseButtonUI { id: pausing; pauseButton: pause }
    SkimmoRestartRoundNode { id: restarting; restartRoundButton: restart }

    RectItem {
        ScreenSafeAreaConfiner {}

        Image {
            id: flag
            objectName: "HoleFlag"
            anchor: Anchor.TopLeft
            position: "36,-24"
            size: "160,160"
            sprite: "Art/UI/Hud/HoleFlag.svg"

            Label { id: number; position: "4,24"; size: "80,80"; fontSize: 64 }
        }
        Stopwatch { id: stopwatch; anchor: Anchor.Top; position: "0,-40"; active: false }
        RectItem {
            id: restartSlot
            anchor: Anchor.TopRight
            position: "-196,-30"
            size: "136,136"

            HudButton {
                id: restart
                objectName: "Restart"
                icon: "Art/UI/Icons/Retry.svg"
                onClicked: restarting.OnRestartPressed()
            }
        }
        RectItem {
            id: pauseSlot
            anchor: Anchor.TopRight
            position: "-36,-30"
            size: "136,136"

            HudButton { id: pause; objectName: "Pause"; icon: "Art/UI/Icons/Pause.svg"; onClicked: pausing.PauseGame() }
        }
    }
}
