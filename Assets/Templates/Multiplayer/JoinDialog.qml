import Pellowick
import "../Widgets"

RectItem {
    objectName: "JoinDialog"

    Canvas { sortingOrder: 100 }
    CanvasGroup {}
    MultiplayerJoinDialog { inputField: code.input; joinButton: join; busyIndicator: busy }

    TapToClose {}
    Panel {
        // Clear of a phone's keyboard.
        position: "0,130"
        size: "940,0"

        ColumnLayout { padding: [60, 110, 60, 62] }

        Ribbon { localized: "MULTIPLAYER_JOIN_TITLE"; LayoutElement { ignoreLayout: true } }
        CloseButton { LayoutElement { ignoreLayout: true } }
        InputBox {
            id: code
            objectName: "CodeInput"
            characterLimit: 6
            contentType: InputField.Code
            upper.localized: "MULTIPLAYER_CODE_PROMPT"
            placeholder.localized: "MULTIPLAYER_CODE_PLACEHOLDER"
        }
        ButtonFace {
            objectName: "SubmitCodeButton"
            size: Qt.point(520, Theme.thumb)
            color: Theme.green
            localized: "MULTIPLAYER_JOIN"
            sound: "Ui/Start"

            CustomButton { id: join }
            Spinner { id: busy; active: false; anchor: Anchor.Left; position: "24,4"; size: "76,76" }
        }
    }
}
