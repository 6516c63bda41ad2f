import Pellowick
import "../../Widgets"

RectItem {
    objectName: "AliasDialog"

    Canvas { sortingOrder: 300 }
    CanvasGroup {}
    SkimmoBirdAliasSetter {
        window: window
        submitButton: submit
        cancelButton: cancel
        inputField: name.field
        placeholder: name.placeholder
    }

    TapToClose {}
    Panel {
        id: window
        // Clear of a phone's keyboard.
        position: "0,130"
        size: "940,0"

        ColumnLayout { padding: [60, 110, 60, 62]; spacing: Theme.gap }

        Ribbon { localized: "LOBBY_RENAME_TITLE"; LayoutElement { ignoreLayout: true } }
        DarkLabel { localized: "LOBBY_RENAME_BODY"; wrap: true }
        TextBox { id: name; objectName: "AliasInput"; size: "788,112"; characterLimit: 16 }
        RectItem {
            size: Qt.point(820, Theme.thumb + 12)

            RowLayout { spacing: Theme.gap; align: Anchor.Bottom }

            ButtonFace { objectName: "Cancel"; size: Qt.point(380, Theme.thumb); localized: "GENERAL_CANCEL"; sound: "Ui/Back"; CustomButton { id: cancel } }
            ButtonFace { objectName: "Submit"; size: Qt.point(380, Theme.thumb); color: Theme.green; localized: "GENERAL_OK"; CustomButton { id: submit } }
        }
    }
}
