import QtQuick
import Pellowick

// One tab of the column. Its face runs on past the right edge of the screen.
RectItem {
    id: tab

    property color color: Theme.orange
    property alias icon: picture.sprite
    property alias localized: caption.localized
    property alias interactable: button.interactable
    // What else moves with the icon, such as a Badge.
    property alias extras: extras.content
    readonly property alias button: button

    size: "190,0"

    LayoutElement { preferredSize: "190,210" }
    MainMenuNavigationButton {
        id: button
        iconImage: picture
        backgroundImage: face
        buttonRootTransform: face
        iconRootRectTransform: iconRoot
        shineRectTransform: shine
        activeColor: tab.color
        inactiveColor: Theme.night
    }
    CustomButtonFeedback { targetTransform: contents; clickedSfx: "Ui/Select" }

    Box {
        id: face
        margins: [0, 8, -320, 8]
        radius: 44
        outline: Theme.outline
        lip: 14
        sheen: 0.2
        shadow: 10

        RectItem {
            margins: [36, Theme.outline, 0, Theme.outline + 14]
            clip: true

            Image { id: shine; anchor: Anchor.LeftEdge; size: "260,0"; sprite: "Art/UI/Shine.svg"; mode: Image.Stretch }
        }
    }
    RectItem {
        position: "-54,0"

        RectItem {
            id: iconRoot
            position: "80,8"
            size: "160,150"

            RectItem {
                id: contents

                Image { id: picture; anchor: Anchor.Top; size: "108,108" }
                Label { id: caption; anchor: Anchor.BottomEdge; size: "0,44"; fontSize: Theme.smallSize }
                RectItem { id: extras }
            }
        }
    }
}
