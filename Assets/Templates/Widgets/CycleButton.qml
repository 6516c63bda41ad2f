import Pellowick

// Shows one of its options, and the next on each click.
ButtonFace {
    id: face

    property alias options: cycle.options
    readonly property alias cycle: cycle
    readonly property alias button: button

    icon: "Art/UI/Icons/Retry.svg"
    fontSize: Theme.bodySize
    sound: "Ui/Toggle"

    CustomButton { id: button }
    CustomCycleButton { id: cycle; customButton: button; localizeStringEvent: face.label }
}
