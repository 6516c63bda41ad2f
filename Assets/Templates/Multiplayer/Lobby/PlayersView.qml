import Pellowick
import "../../SinglePlayer/Parts"
import "../../Widgets"

RectItem {
    id: root

    property alias tabButton: view.tabButton
    readonly property real sideWidth: Math.max(280, width * 0.21)

    objectName: "PlayersView"

    LobbyHomeView {
        id: view
        firstSelected: true
        playerEntryScrollRect: scroll
        playerLobbyEntryTemplate: "Multiplayer/Lobby/PlayerEntry"
        waitingForPlayerEntryTemplate: "Multiplayer/Lobby/FreePlace"
        coursePreviewIconImage: course.picture
        coursePreviewNameLocalization: course.title
        randomLocalization: "SELECT_RANDOM_COURSE"
        randomCourseSprite: "Art/Courses/Random.svg"
        gameTypeLocalization: gameType
        playerCountText: count
    }

    RectItem {
        id: list
        margins: [0, 0, root.sideWidth + 20, 0]
        raycastTarget: true

        ScrollView { id: scroll; content: rows; vertical: true; movementType: ScrollView.Clamped }

        RectItem {
            id: rows
            anchor: Anchor.TopEdge
            size: "0,0"

            GridLayout { columns: 2; spacing: 12; cellSize: Qt.point((list.width - 12) / 2, (list.height - 36) / 4) }
        }
    }
    RectItem {
        anchor: Anchor.RightEdge
        size: Qt.point(root.sideWidth, 0)

        Card {
            objectName: "CoursePreview"
            margins: [0, 0, 0, 192]
            shadow: 0

            CardFace { id: course; titleSize: 40 }
        }
        Pill {
            anchor: Anchor.BottomEdge
            position: "0,96"
            size: "0,84"

            Image { anchor: Anchor.Left; position: "22,0"; size: "52,52"; sprite: "Art/UI/Hud/HoleFlag.svg" }
            Label { id: gameType; objectName: "GameType"; margins: [82, 0, 24, 4]; localized: "LOBBY_GAME_TYPE"; fontSize: 40 }
        }
        Pill {
            anchor: Anchor.BottomEdge
            size: "0,84"

            Image { anchor: Anchor.Left; position: "20,0"; size: "58,58"; sprite: "Art/MainMenu/Friends.svg" }
            RectItem {
                margins: [82, 0, 24, 4]

                RowLayout { spacing: 10 }

                Label { localized: "LOBBY_UP_TO"; fontSize: 40 }
                Label { id: count; objectName: "MaxPlayers"; fontSize: 40 }
            }
        }
    }
}
