import Pellowick
import "../Account"
import "../Widgets"

RectItem {
    Canvas { sortingOrder: 100 }
    CanvasGroup {}
    UsernameSelectorPanel {
        inputField: name.input
        submitButton: submit
        characterLengthWarning: "NAME_LENGTH_WARNING"
        invalidUsernameWarning: "NAME_INVALID_WARNING"
    }

    WelcomeCard {
        title: "NAME_TITLE"

        DarkLabel { localized: "NAME_QUESTION"; fontSize: Theme.headingSize }
        InputBox { id: name; objectName: "NameInput"; characterLimit: 20; placeholder.localized: "NAME_PLACEHOLDER" }
        RectItem {
            size: "920,136"

            RowLayout { spacing: 30 }

            RecoverButton { size: "470,136" }
            ButtonFace {
                objectName: "SubmitNameButton"
                size: "420,136"
                color: Theme.green
                localized: "NAME_SUBMIT"
                sound: "Ui/Start"

                CustomButton { id: submit }
            }
        }
    }
}
