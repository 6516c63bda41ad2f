import Pellowick
import "Parts"

RectItem {
    size: "440,680"

    CanvasGroup {}
    AudioSource {}
    CustomButtonFeedback { targetTransform: card; clickedSfx: "Ui/Select" }
    WorldSelectButton {
        iconImage: face.picture; titleText: face.title; halftoneImage: face.plate; vignetteImage: face.vignette
        starRequirementGroup: requirement; starRequirementText: requirement.label
        lockImage: badge; lockedBadgeSprite: "Art/Worlds/LockedBadge.svg"
    }

    Card {
        id: card

        CardFace {
            id: face
            titleSize: 54
            titleTop: 66
            overPicture: StarRequirement { id: requirement; position: "8,10"; scale: "1.2,1.2" }
        }
    }
    // Outside the card, so that a press does not squash it while it shakes.
    Image { id: badge; objectName: "Badge"; anchor: Anchor.Bottom; pivot: "0.5,0.5"; position: "0,198"; size: "150,150" }
}
