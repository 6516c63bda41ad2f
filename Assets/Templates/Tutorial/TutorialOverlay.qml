import Pellowick
import "../Widgets"

RectItem {
    component Hand: RenderItem {
        readonly property alias pointer: pointer

        size: "10,10"

        SkeletonRenderer { id: glove; skeleton: "Art/Tutorial/Hand.skeleton"; skin: "glove" }
        TutorialPointer { id: pointer; pointerSkeleton: glove }
    }

    objectName: "Tutorial"

    Canvas { sortingOrder: 2000 }
    CanvasGroup { id: group }
    TutorialTriggerConditionEvaluator {}
    TutorialManager {
        persistentSingleton: true
        canvasGroup: group
        clickTrap: trap
        backgroundOverlay: shade
        backgroundHalftone: halftone
        character: coach
        speechBubble: bubble
        pointer: primary.pointer
        secondaryPointer: secondary.pointer
        skipButton: skip
        tutorialDefinitions: ["DataContainers/Tutorials/Superstars.qml", "DataContainers/Tutorials/FirstEgg.qml"]
    }

    RectItem { id: trap; objectName: "ClickTrap"; raycastTarget: true }
    Box {
        color: Theme.ink

        CanvasGroup {}
        TutorialBackgroundOverlay { id: shade }
    }
    RectItem {
        TutorialBackgroundHalftone { id: halftone }

        // It reaches below the screen, for the overshoot.
        Image { anchor: Anchor.BottomEdge; position: "0,-190"; size: "0,480"; sprite: "Art/Tutorial/Halftone.svg"; mode: Image.Tiled; color: Theme.night }
    }

    RectItem {
        ScreenSafeAreaConfiner {}

        RectItem {
            objectName: "Coach"
            size: "360,320"

            AudioSource { clip: "Ui/Whoosh"; playOnEnable: true }
            TutorialCharacter { id: coach; speechBubbleAnchor: beak; onScreenPosition: -375; raisedPosition: 370; offScreenPosition: -740 }

            RenderItem {
                size: "10,10"
                zoom: 0.95

                SkeletonRenderer { skeleton: "Art/Tutorial/Coach.skeleton"; skin: "coach"; animation: "hover" }
            }
            RectItem { id: beak; position: "200,0"; size: "1,1" }
        }

        Panel {
            objectName: "Bubble"
            size: "750,0"
            radius: 48
            lip: 12
            shadow: 12
            raycastTarget: false

            CanvasGroup {}
            ColumnLayout { stretch: true; padding: [40, 30, 40, 42] }
            TutorialSpeechBubble { id: bubble; character: coach; text: words; leftTail: leftTail; rightTail: rightTail; tapHint: hint }

            DarkLabel { id: words; objectName: "Words"; markup: true; wrap: true; fontSize: 48 }
            Image {
                id: leftTail
                anchor: Anchor.Left
                position: "-48,6"
                size: "64,72"
                sprite: "Art/Tutorial/BubbleTail.svg"

                LayoutElement { ignoreLayout: true }
            }
            Image {
                id: rightTail
                anchor: Anchor.Right
                pivot: "0.5,0.5"
                position: "16,6"
                size: "64,72"
                scale: "-1,1"
                sprite: "Art/Tutorial/BubbleTail.svg"

                LayoutElement { ignoreLayout: true }
            }
            Box {
                id: hint
                objectName: "TapHint"
                anchor: Anchor.Bottom
                pivot: "0.5,0.5"
                position: "0,-2"
                size: "0,66"
                color: Theme.green
                radius: 33
                outline: Theme.outline - 1
                raycastTarget: false

                LayoutElement { ignoreLayout: true }
                RowLayout { padding: [30, 0, 30, 4] }

                Label { localized: "TUTORIAL_TAP_HINT"; fontSize: Theme.smallSize }
            }
        }

        RectItem {
            TutorialSkipButton { id: skip; containerTransform: slider; skipButton: skipControl }

            RectItem {
                id: slider

                ButtonFace {
                    objectName: "Skip"
                    anchor: Anchor.TopRight
                    position: "-30,-24"
                    size: Qt.point(260, Theme.thumb)
                    fontSize: Theme.bodySize
                    localized: "TUTORIAL_SKIP"

                    CustomButton { id: skipControl }
                }
            }
        }
    }

    Hand { id: primary; objectName: "Pointer" }
    Hand { id: secondary; objectName: "SecondPointer" }
}
