import Pellowick
import "Parts"

// Takes any size from about 300 by 330; the picture gets what the name and the stars leave.
RectItem {
    readonly property alias button: courseButton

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
                            position: "0,40"
                            size: "160,160"

                            CanvasGroup { alpha: 0 }

                            Image { id: lock; objectName: "Lock"; sprite: "Art/UI/Icons/Lock.svg" }
                            Image { id: openLock; objectName: "OpenLock"; sprite: "Art/UI/Icons/LockOpen.svg" }
                        },
                        StarRequirement { id: requirement; position: "6,-92" }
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
