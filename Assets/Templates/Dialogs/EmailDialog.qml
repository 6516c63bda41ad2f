import Pellowick
import "../Widgets"

RectItem {
    Canvas { sortingOrder: 1000 }
    CanvasGroup {}
    EmailEntryDialog {
        window: window
        submitButton: submit
        cancelButton: cancel
        inputEmailAddressField: email.input
        inputPasswordField: password.input
        headerLocalizeEvent: window.title
        bodyLocalizeEvent: window.body
    }

    TapToClose {}
    DialogWindow {
        id: window
        ribbonColor: Theme.blue

        RectItem {
            size: "920,0"

            // Each box ends in a line for errors, which stays empty here.
            ColumnLayout { spacing: -28; stretch: true }

            InputBox {
                id: email
                objectName: "Email"
                characterLimit: 254
                contentType: InputField.EmailAddress
                placeholder.localized: "ACCOUNT_EMAIL"
            }
            InputBox {
                id: password
                objectName: "Password"
                characterLimit: 128
                contentType: InputField.Password
                placeholder.localized: "ACCOUNT_PASSWORD"
            }
            RectItem {
                size: "920,136"

                RowLayout { spacing: 40 }

                ButtonFace {
                    objectName: "Cancel"; size: "440,136"; localized: "GENERAL_CANCEL"; sound: "Ui/Back"

                    CustomButton { id: cancel }
                }
                ButtonFace {
                    objectName: "Submit"; size: "440,136"; localized: "GENERAL_OK"; color: Theme.green

                    CustomButton { id: submit }
                }
            }
        }
    }
}
