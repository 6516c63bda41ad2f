import Pellowick

// One choice of several. Give each the same CustomRadioButtonGroup.
RectItem {
    property alias isOn: radio.isOn
    property alias group: radio.group
    property alias text: caption.text
    property alias localized: caption.localized
    readonly property alias radio: radio
    readonly property alias label: caption

    size: Qt.point(400, Theme.thumb)

    CustomRadioButton { id: radio; indicatorImage: mark; onCheckmarkSprite: "Art/UI/Icons/Check.svg" }
    CustomButtonFeedback { targetTransform: disc; clickedSfx: "Ui/Toggle" }

    Box {
        id: disc
        anchor: Anchor.Left
        pivot: "0.5,0.5"
        position: "48,0"
        size: "88,88"
        color: radio.isOn ? Theme.green : Theme.white
        radius: 999
        outline: Theme.outline
        raycastTarget: false

        Image { id: mark; margins: 14 }
    }
    DarkLabel { id: caption; margins: [112, 0, 0, 0]; align: Anchor.Left }
}
