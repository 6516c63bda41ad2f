import Pellowick
import "Parts"

// Stands among CourseTiles, and takes the same sizes.
RectItem {
    objectName: "Random"
    size: "400,610"

    CanvasGroup {}
    CustomButtonFeedback { targetTransform: card; clickedSfx: "Ui/Select" }
    RandomCourseSelectButton { selectedIndicator: selected }

    Card {
        id: card

        CardFace { picture.sprite: "Art/Courses/Random.svg"; title.localized: "SELECT_RANDOM_COURSE" }
        SelectedMarker { id: selected }
    }
}
