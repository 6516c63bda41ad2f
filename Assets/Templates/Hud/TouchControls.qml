import QtQuick
import Pellowick
import "../Widgets"

RectItem {
    // Takes touches well beyond its face: thumbs find it without being looked at.
    component FlapButton: RectItem {
        id: flap

        property bool pointsLeft
        readonly property alias button: button

        size: "380,340"
        pivot: "0.5,0.5"

        CustomButton { id: button }
        Canvas {}
        TutorialUIButton { identity: "DataContainers/Tutorials/Objects/" + (flap.pointsLeft ? "FlapLeft" : "FlapRight") + ".qml" }

        Box {
            position: Qt.point(flap.pointsLeft ? -30 : 30, button.pressed ? -30 : -20)
            size: button.pressed ? "224,212" : "230,230"
            color: button.pressed ? Theme.yellow : Theme.cream
            lipColor: button.pressed ? Theme.orange : Qt.darker(Theme.sand, 1.08)
            radius: 999
            outline: Theme.outline + 1
            lip: button.pressed ? 6 : 18
            shadow: button.pressed ? 4 : 14
            raycastTarget: false

            // The cup may be underneath.
            CanvasGroup { alpha: 0.82 }

            Image {
                position: Qt.point(0, button.pressed ? 2 : 8)
                size: "150,150"
                scale: Qt.point(flap.pointsLeft ? -1 : 1, 1)
                sprite: "Art/UI/Hud/Flap.svg"
            }
        }
    }

    component SideButton: RectItem {
        id: side

        property bool pointsLeft
        readonly property alias button: button

        anchorMin: Qt.point(pointsLeft ? 0 : 0.75, 0)
        anchorMax: Qt.point(pointsLeft ? 0.25 : 1, 1)

        CustomButton { id: button }

        Image {
            scale: Qt.point(side.pointsLeft ? -1 : 1, 1)
            sprite: "Art/UI/Hud/SideGlow.svg"
            mode: Image.Stretch
            color: button.pressed ? "#b0ffffff" : "#40ffffff"
        }
    }

    CanvasGroup {}
    SkimmoInputHUDPanel {
        flapLeftButton: left.button
        flapRightButton: right.button
        flapLeftSideButton: leftSide.button
        flapRightSideButton: rightSide.button
    }

    SideButton { id: leftSide; objectName: "FlapLeftSide"; pointsLeft: true }
    SideButton { id: rightSide; objectName: "FlapRightSide" }

    RectItem {
        ScreenSafeAreaConfiner {}

        FlapButton { id: left; objectName: "FlapLeft"; anchor: Anchor.BottomLeft; position: "190,170"; pointsLeft: true }
        FlapButton { id: right; objectName: "FlapRight"; anchor: Anchor.BottomRight; position: "-190,170" }
    }
}
