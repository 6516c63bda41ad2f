import Pellowick
import "Parts"

Page {
    id: page
    objectName: "CourseSelect"
    body: TileRow { id: row }

    SinglePlayerCourseSelectPanel {
        buttonTemplate: "SinglePlayer/CourseTile"
        scrollRect: row.scroll
        worldName: page.title
    }
}
