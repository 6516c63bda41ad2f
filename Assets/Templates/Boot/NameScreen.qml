import Pellowick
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
        ButtonFace {
            objectName: "SubmitNameButton"
            size: "480,136"
            color: Theme.green
            localized: "NAME_SUBMIT"
            sound: "Ui/Start"

            CustomButton { id: submit }
        }
    }
}
