import Pellowick
import "../Widgets"

RectItem {
    id: popup

    component TraitRow: RectItem {
        anchor: Anchor.TopEdge
        size: "0,270"

        GridLayout { cellSize: "240,270"; rows: 1; spacing: 20 }
    }

    // Without the dimmer, taps beside the card reach what lies behind it.
    property bool dims: true
    readonly property alias releaseButton: release

    objectName: "BirdDetails"

    Canvas { sortingOrder: 100 }
    CanvasGroup {}
    BirdieDetailsMenu {
        window: card
        itemSlotTemplate: "Collection/PartTile"
        birdieMenuSlot: bird.slot
        closeButton: close; releaseButton: release; equipButton: equip
        cornerHeaderParentTransform: corner
        xpText: xp
        traitRow0: upperRow; traitRow1: lowerRow
    }

    Box { active: popup.dims; color: "#c01d2650"; TapToClose {} }
    Panel {
        id: card
        position: "0,40"
        size: "1320,780"

        BirdSlot { id: bird; interactable: false; position: "-410,66" }
        Pill {
            objectName: "Experience"
            position: "-410,-252"
            size: "0,80"

            RowLayout { padding: [24, 0, 36, 4]; spacing: 10 }
            Image { size: "64,64"; sprite: "Art/UI/Icons/Xp.svg" }
            Label { id: xp }
        }
        RectItem {
            margins: [490, 26, 50, 0]

            RectItem {
                anchor: Anchor.Top
                size: "0,84"

                RowLayout {}
                DarkLabel { localized: "BIRD_TRAITS"; fontSize: Theme.headingSize }
                RectItem {
                    objectName: "TraitsHelp"
                    size: Qt.point(Theme.thumb, Theme.thumb)

                    TraitsExplanationButton {
                        edgeToShowOn: TraitsExplanationButton.Bottom
                        traitsInfoTransform: help
                        arrowAligner: arrow
                    }
                    CustomButtonFeedback { targetTransform: mark }
                    Box {
                        id: mark
                        size: "72,74"
                        color: Theme.blue
                        radius: 999
                        outline: 6
                        lip: 6

                        Label { margins: [0, 0, 0, 6]; text: "?" }
                    }
                }
            }
            TraitRow { id: upperRow; position: "0,-104" }
            TraitRow { id: lowerRow; position: "0,-394" }
            RectItem {
                id: help
                objectName: "TraitsWindow"
                anchor: Anchor.Top
                position: "0,-104"
                size: "760,330"

                CanvasGroup { alpha: 0; blocksRaycasts: false }
                Box {
                    anchor: Anchor.Top
                    pivot: "0.5,0.5"
                    size: "44,44"
                    rotation: 45
                    color: Theme.ink

                    Aligner { id: arrow; alignTarget: mark; updateBehaviour: Aligner.Manual }
                }
                Box { color: Theme.night; radius: Theme.radius; outline: Theme.outline; shadow: 16 }
                Label { margins: [40, 28]; localized: "BIRD_TRAITS_HELP"; wrap: true; fontSize: 40 }
            }
        }
        ButtonFace {
            objectName: "Release"
            anchor: Anchor.Bottom
            pivot: "0.5,0.5"
            position: "-410,0"
            size: "390,128"
            color: Theme.red
            localized: "BIRD_RELEASE"

            CustomButton { id: release; requiresOnline: true }
        }
        ButtonFace {
            objectName: "Equip"
            anchor: Anchor.Bottom
            pivot: "0.5,0.5"
            position: "220,0"
            size: "440,128"
            color: Theme.green
            icon: "Art/UI/Icons/Check.svg"
            localized: "BIRD_EQUIP"

            CustomButton { id: equip; requiresOnline: true }
        }
        RectItem {
            id: corner
            anchor: Anchor.TopRight
            size: "120,124"

            CloseFace { objectName: "Close"; CustomButton { id: close } }
        }
    }
}
