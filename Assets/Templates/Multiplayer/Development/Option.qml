import Pellowick

Box {
    readonly property alias toggle: toggle
    readonly property alias label: label

    size: "380,84"
    color: toggle.isOn ? Theme.green : Theme.night
    radius: 24

    Toggle { id: toggle }

    Label { id: label; margins: [16, 0]; fontSize: Theme.smallSize }
}
