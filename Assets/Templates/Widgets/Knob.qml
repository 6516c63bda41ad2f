import Pellowick

// The handle of a slider or a switch.
Box {
    size: "90,94"
    radius: 999
    outline: Theme.outline
    lip: 10
    lipColor: "#c5cdea"
    shadow: 7
    raycastTarget: false
}
