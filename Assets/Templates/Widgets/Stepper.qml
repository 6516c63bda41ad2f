import Pellowick

// A whole number between a minus and a plus.
RectItem {
    property alias value: incrementer.value
    property alias minValue: incrementer.minValue
    property alias maxValue: incrementer.maxValue
    readonly property alias incrementer: incrementer

    size: Qt.point(400, Theme.thumb)

    ValueIncrementer { id: incrementer; valueText: number; incrementButton: more; decrementButton: less }

    Pill { anchor: Anchor.Fill; size: "0,0"; margins: [60, 16] }
    Label { id: number; objectName: "Value"; margins: [Theme.thumb, 0]; fontSize: Theme.headingSize }
    ButtonFace {
        objectName: "Decrement"
        anchor: Anchor.Left
        size: Qt.point(Theme.thumb, Theme.thumb)
        icon: "Art/UI/Icons/Minus.svg"
        sound: "Ui/Deselect"

        CustomButton { id: less }
    }
    ButtonFace {
        objectName: "Increment"
        anchor: Anchor.Right
        size: Qt.point(Theme.thumb, Theme.thumb)
        icon: "Art/UI/Icons/Plus.svg"
        sound: "Ui/Select"

        CustomButton { id: more }
    }
}
