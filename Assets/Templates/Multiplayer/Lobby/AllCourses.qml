import Pellowick

RectItem {
    id: rows

    ColumnLayout { stretch: true; spacing: 30 }
    AllCoursesEntry {
        containerTransform: rows
        rowTemplate: "Multiplayer/Lobby/CourseRow"
        slotTemplate: "Multiplayer/Lobby/CourseSlot"
        courseSelectButtonTemplate: "SinglePlayer/CourseTile"
        randomCourseSelectedEventTemplate: "SinglePlayer/RandomCourseTile"
        fillerTemplate: "Multiplayer/Lobby/CourseFiller"
    }
}
