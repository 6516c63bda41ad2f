import Pellowick
import "../Widgets"

ClockPill {
    id: pill

    readonly property alias stopwatch: stopwatch

    size: "250,84"

    RoundStopwatchNode { id: stopwatch; clockHandImage: pill.hand; timeText: pill.label }
}
