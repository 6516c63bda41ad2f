import Pellowick
import "../../Widgets"

Well {
    property alias tabButton: view.tabButton

    objectName: "CoursesView"

    LobbyCourseView {
        id: view
        showCondition: LobbyDetailsBaseView.Host
        scrollRect: scroll
        coursesEntryTemplate: "Multiplayer/Lobby/AllCourses"
    }

    RectItem {
        raycastTarget: true
        clip: true

        ScrollView { id: scroll; content: grid; vertical: true }

        RectItem {
            id: grid
            anchor: Anchor.TopEdge
            size: "0,0"

            ColumnLayout { stretch: true; padding: 30 }
        }
    }
}
