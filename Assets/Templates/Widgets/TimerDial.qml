import Pellowick

// Seconds running out; `timer.Setup` starts it.
DialFace {
    id: dial

    property alias timerDuration: timer.timerDuration
    property alias timeRemaining: timer.timeRemaining
    property alias shouldAutoUpdate: timer.shouldAutoUpdate
    readonly property alias timer: timer

    CanvasGroup {}
    TimerNode { id: timer; fillImage: dial.ring; timeText: dial.label }
}
