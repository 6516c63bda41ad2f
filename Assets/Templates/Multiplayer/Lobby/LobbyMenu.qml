import Pellowick
import "../../Widgets"

RectItem {
    id: screen

    component Tab: RectItem {
        id: tab

        property bool first: false
        property alias localized: caption.localized
        readonly property alias button: button

        size: "370,116"

        LobbyDetailsTabButton { id: button; firstSelected: tab.first; text: caption; backgroundImage: plate }
        CustomButtonFeedback { targetTransform: plate; clickedSfx: "Ui/Toggle" }

        Box {
            id: plate
            radius: 30
            outline: Theme.outline
            lip: 12
            sheen: 0.25
            raycastTarget: false

            Label { id: caption; margins: [36, 6, 36, 18]; fontSize: 52 }
        }
    }

    objectName: "Lobby"

    RectItem {
        objectName: "LobbyMenu"

        Canvas { sortingOrder: 100 }
        CanvasGroup {}
        LobbyDetailsMenuManager {
            screen: screen
            toggleActiveButton: toggle
            openButtonXObject: closeMark
            tabsParentTransform: tabs
            exitButton: exit
            exitMatchDialogPopup: "Hud/ExitMatchPopup"
            playButtonRootTransform: startFace
            waitingForHostNote: waiting
            startMatchButton: start
            startButtonClickAudioClip: "Ui/Start"
        }

        TapToClose {}
        RectItem {
            id: safe

            ScreenSafeAreaConfiner {}

            Panel {
                anchor: Anchor.Bottom
                position: "0,18"
                size: Qt.point(Math.min(safe.width - 32, 1780), safe.height - 244)

                RectItem {
                    id: tabs
                    anchor: Anchor.Top
                    pivot: "0.5,0.48"
                    size: "1200,116"

                    RowLayout { spacing: 20 }

                    Tab { id: playersTab; objectName: "PlayersTab"; localized: "LOBBY_TAB_PLAYERS"; first: true }
                    Tab { id: coursesTab; objectName: "CoursesTab"; localized: "LOBBY_TAB_COURSES" }
                    Tab { id: settingsTab; objectName: "SettingsTab"; localized: "LOBBY_TAB_SETTINGS" }
                }
                RectItem {
                    margins: [36, 76, 36, 184]

                    PlayersView { tabButton: playersTab.button }
                    CoursesView { tabButton: coursesTab.button }
                    SettingsView { tabButton: settingsTab.button }
                }
                RectItem {
                    anchor: Anchor.BottomEdge
                    margins: [36, 0, 36, 42]
                    size: Qt.point(0, Theme.thumb)

                    ButtonFace {
                        objectName: "LeaveButton"
                        anchor: Anchor.Left
                        size: Qt.point(340, Theme.thumb)
                        color: Theme.red
                        localized: "EXIT_MATCH_LEAVE"

                        CustomButton { id: exit }
                    }
                    ButtonFace {
                        id: startFace
                        objectName: "StartButton"
                        anchor: Anchor.Right
                        size: Qt.point(520, Theme.thumb)
                        color: Theme.green
                        icon: "Art/UI/Icons/Play.svg"
                        localized: "LOBBY_START"
                        sound: ""
                        shines: true

                        CustomButton { id: start }
                    }
                    DarkLabel {
                        id: waiting
                        objectName: "WaitingForHost"
                        margins: [400, 0, 20, 0]
                        align: Anchor.Right
                        localized: "LOBBY_WAITING_FOR_HOST"
                    }
                }
            }
        }
    }

    // Over the social level, and over the open menu too.
    RectItem {
        Canvas { sortingOrder: 110 }
        ScreenSafeAreaConfiner {}

        ButtonFace {
            objectName: "LobbyButton"
            anchor: Anchor.TopLeft
            position: "36,-22"
            size: Qt.point(340, Theme.thumb)
            icon: "Art/MainMenu/Friends.svg"
            localized: "LOBBY_OPEN"
            extras: Box {
                id: closeMark
                active: false
                anchor: Anchor.Right
                position: "44,6"
                size: "76,76"
                color: Theme.red
                radius: 999
                outline: Theme.outline - 1
                raycastTarget: false

                Image { size: "46,46"; sprite: "Art/UI/Icons/Close.svg" }
            }

            CustomButton { id: toggle }
        }
        LobbyCode { anchor: Anchor.TopRight; position: "-36,-22" }
    }
}
