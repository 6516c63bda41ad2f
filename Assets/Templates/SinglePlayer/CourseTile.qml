import Pellowick
import "Parts"

// Takes any size from about 300 by 330; the picture gets what the name and the stars leave.
RectItem {
    id: tile

    readonly property alias button: courseButton
    // The lock and the requirement shrink with a tile that is narrower than this one, as in the lobby's grid.
    readonly property real fit: Math.min(1, width / 400)

    size: "400,610"

    CanvasGroup {}
    AudioSource {}
    CustomButtonFeedback { targetTransform: pressed; clickedSfx: "Ui/Select" }
    CourseSelectButton {
        id: courseButton
        iconImage: face.picture; titleText: face.title; halftoneImage: face.plate; vignetteImage: face.vignette
        starRequirementGroup: requirement; starRequirementText: requirement.label
        lockImage: lock; unlockedIconImage: openLock; unlockParticles: particles
        rootTransform: root; selectedIndicator: selected
        starRowsParent: stars; rankIconTemplate: "SinglePlayer/Parts/CourseStar"
    }

    RectItem {
        id: pressed

        RectItem {
            id: root

            Card {
                CardFace {
                    id: face
                    overPicture: [
                        RectItem {
                            objectName: "UnlockParticles"
                            active: false
                            position: "0,40"

                            CanvasGroup { id: particles }

                            UnlockSparkles {}
                        },
                        RectItem {
                            position: Qt.point(0, 40 * tile.fit)
                            size: "160,160"
                            scale: Qt.point(tile.fit, tile.fit)

                            CanvasGroup { alpha: 0 }

                            Image { id: lock; objectName: "Lock"; sprite: "Art/UI/Icons/Lock.svg" }
                            Image { id: openLock; objectName: "OpenLock"; sprite: "Art/UI/Icons/LockOpen.svg" }
                        },
                        StarRequirement { id: requirement; position: Qt.point(6, -92 * tile.fit); scale: Qt.point(tile.fit, tile.fit) }
                    ]

                    RectItem {
                        id: stars
                        objectName: "Stars"
                        active: false

                        ColumnLayout { stretch: true; padding: [0, 4, 0, 4] }

                        RectItem { RowLayout { spacing: 4 } }
                        RectItem { RowLayout { spacing: 4 } }
                    }
                }
                SelectedMarker { id: selected }
            }
        }
    }
}
