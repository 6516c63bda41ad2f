import QtQuick
import Pellowick

// The look, movement and sound of a button with a caption, an icon or both. Put the control inside it:
//     ButtonFace { color: Theme.green; localized: "GENERAL_PLAY"; CustomButton { id: playButton } }
RectItem {
    id: button

    property color color: Theme.blue
    property real radius: Theme.radius
    property alias text: caption.text
    property alias localized: caption.localized
    property alias fontSize: caption.fontSize
    property alias icon: picture.sprite
    property alias sound: feedback.clickedSfx
    // A glint passes over it now and then: for the one button that the player should press.
    property bool shines: false
    // What else is drawn on the face and moves with it.
    property alias extras: extras.content
    readonly property alias feedback: feedback
    readonly property alias label: caption
    readonly property alias image: picture
    readonly property alias background: face

    readonly property bool hasCaption: caption.text !== "" || caption.localized !== ""
    readonly property real iconSize: Math.max(1, Math.min(width, height) * (hasCaption ? 0.56 : 0.62))
    readonly property real sink: control.pressed ? 9 : 0

    size: Qt.point(400, Theme.thumb)

    ControlWatcher { id: control }
    CustomButtonFeedback { id: feedback; targetTransform: face; halftoneShine: button.shines ? shine : null }

    Box {
        id: face
        objectName: "Face"
        margins: [0, button.sink, 0, 0]
        color: control.interactable ? button.color : Theme.slate
        radius: button.radius
        outline: Theme.outline
        lip: 14 - button.sink
        sheen: 0.3
        shadow: 10 - button.sink * 0.7
        raycastTarget: false

        Box {
            anchor: Anchor.TopLeft
            position: Qt.point(14 + Math.min(face.radius, face.height / 2) * 0.3, -17)
            size: Qt.point(Math.min(face.width * 0.16, 52), 11)
            active: face.radius < face.height / 2
            radius: 6
            color: "#a0ffffff"
            raycastTarget: false
        }

        Mask {
            active: button.shines && control.interactable
            margins: [Theme.outline, Theme.outline, Theme.outline, Theme.outline + face.lip]
            radius: face.radius - Theme.outline

            Image { id: shine; sprite: "Art/UI/Shine.svg"; mode: Image.Stretch }
        }

        RectItem {
            margins: [button.hasCaption ? 28 : 0, 6, button.hasCaption ? 28 : 0, face.lip + 6]

            RowLayout { spacing: 16 }

            Image {
                id: picture
                objectName: "Icon"
                active: sprite !== ""
                size: Qt.point(button.iconSize, button.iconSize)
            }
            Label {
                id: caption
                objectName: "Label"
                active: button.hasCaption
                fontSize: Theme.headingSize
            }
        }

        RectItem { id: extras }
    }
}
