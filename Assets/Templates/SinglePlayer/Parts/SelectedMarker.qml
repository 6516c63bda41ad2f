import Pellowick

// Marks the course that a match is set to.
Box {
    objectName: "Selected"
    active: false
    margins: -10
    hollow: true
    radius: 54
    outline: 20
    outlineColor: Theme.green
    raycastTarget: false

    Box {
        anchor: Anchor.TopRight
        position: "10,10"
        size: "110,110"
        color: Theme.green
        radius: 999
        outline: Theme.outline
        raycastTarget: false

        Image { size: "70,70"; sprite: "Art/UI/Icons/Check.svg" }
    }
}
