import Pellowick
import "../../Widgets"

RectItem {
    id: rows

    ColumnLayout { stretch: true; spacing: 30 }
    CourseTourEntry {
        tourNameTextLocalization: title
        containerTransform: rows
        rowTemplate: "Multiplayer/Lobby/CourseRow"
        slotTemplate: "Multiplayer/Lobby/CourseSlot"
        courseSelectButtonTemplate: "SinglePlayer/CourseTile"
    }

    DarkLabel { id: title; fontSize: Theme.headingSize }
}
