import Pellowick

// A line that the player types into.
Box {
    id: box

    property alias characterLimit: field.characterLimit
    property alias contentType: field.contentType
    readonly property alias field: field
    readonly property alias label: typed
    readonly property alias placeholder: placeholder

    size: "560,112"
    radius: Theme.radius - 8
    outline: Theme.outline - 1
    outlineColor: field.selected ? Theme.blue : Theme.ink

    InputField {
        id: field
        label: typed
        placeholder: placeholder
        caret: caret
    }

    DarkLabel {
        id: placeholder
        objectName: "Placeholder"
        margins: [32, 8]
        color: Theme.slate
        fontSize: 50
    }
    DarkLabel {
        id: typed
        objectName: "Text"
        margins: [32, 8]
        fontSize: 50

        Box {
            id: caret
            anchor: Anchor.Left
            size: "5,58"
            radius: 3
            color: Theme.blue
            raycastTarget: false
        }
    }
}
