import Pellowick

// How long an offer lasts.
ClockPill {
    id: pill

    property alias formatting: display.formatting
    readonly property alias display: display

    size: "280,64"
    label.localized: "TIME_REMAINING"

    TimeRemainingDisplay { id: display; textLocalization: pill.label; clockHandImage: pill.hand }
}
