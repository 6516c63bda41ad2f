import Pellowick

// On a Panel's corner: pops the menu.
CloseFace {
    readonly property alias button: button

    objectName: "Close"

    MenuPanelBackButton { id: button }
}
