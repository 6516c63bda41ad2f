import Pellowick
import "../Widgets"

RectItem {
    objectName: "ExitMatchPopup"

    Canvas { sortingOrder: 300 }
    CanvasGroup {}
    ExitMatchDialogPopup { yesButton: yes; noButton: no }

    TapToClose {}
    Panel {
        size: "940,0"

        ColumnLayout { padding: [60, 120, 60, 66]; spacing: 48 }

        Ribbon { localized: "EXIT_MATCH_TITLE"; LayoutElement { ignoreLayout: true } }
        DarkLabel { localized: "EXIT_MATCH_BODY"; wrap: true }
        RectItem {
            size: Qt.point(820, Theme.thumb)

            RowLayout { spacing: Theme.gap }

            ButtonFace { objectName: "No"; size: Qt.point(380, Theme.thumb); localized: "EXIT_MATCH_STAY"; CustomButton { id: no } }
            ButtonFace {
                objectName: "Yes"
                size: Qt.point(380, Theme.thumb)
                color: Theme.red
                localized: "EXIT_MATCH_LEAVE"

                CustomButton { id: yes }
            }
        }
    }
}
