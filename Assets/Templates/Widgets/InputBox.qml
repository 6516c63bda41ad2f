import Pellowick

// A TextBox with a caption above it and a line for hints and errors below.
RectItem {
    property alias characterLimit: box.characterLimit
    property alias contentType: box.contentType
    readonly property alias input: input
    readonly property alias upper: upper
    readonly property alias placeholder: box.placeholder
    readonly property alias lower: lower

    size: "760,0"

    ColumnLayout { spacing: 8; stretch: true }
    CustomInputField {
        id: input
        upperTextLocalizeStringEvent: upper
        placeholderTextLocalizeStringEvent: box.placeholder
        lowerTextLocalizeStringEvent: lower
        inputFieldImage: box
        errorInputFieldColor: "#ffe6e4"
        errorTextColor: "#d92f3d"
    }

    DarkLabel { id: upper; objectName: "UpperText"; active: text !== "" }
    TextBox { id: box; objectName: "Input" }
    RectItem {
        size: "0,48"

        DarkLabel { id: lower; objectName: "LowerText"; fontSize: Theme.smallSize }
    }
}
