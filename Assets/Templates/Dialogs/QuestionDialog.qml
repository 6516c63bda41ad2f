import Pellowick
import "../Widgets"

RectItem {
    Canvas { sortingOrder: 1000 }
    CanvasGroup {}
    ConfirmationDialog {
        id: dialog
        window: window
        yesButton: yesButton
        noButton: noButton
        closeButton: closeButton
        headerLocalizeEvent: window.title
        bodyLocalizeEvent: window.body
        yesButtonLocalizeEvent: yes.label
        noButtonLocalizeEvent: no.label
        errorLocalizeEvent: answer.lower
        inputField: answer.input
    }

    TapToClose {}
    DialogWindow {
        id: window
        ribbonColor: Theme.purple

        CloseFace { objectName: "Close"; CustomButton { id: closeButton } LayoutElement { ignoreLayout: true } }
        InputBox { id: answer }
        RectItem {
            size: "940,136"

            RowLayout { spacing: 40 }

            ButtonFace { id: no; objectName: "No"; size: "440,136"; sound: "Ui/Back"; CustomButton { id: noButton } }
            ButtonFace {
                id: yes; objectName: "Yes"; size: "440,136"; color: dialog.isDestructive ? Theme.red : Theme.green

                CustomButton { id: yesButton }
            }
        }
    }
}
