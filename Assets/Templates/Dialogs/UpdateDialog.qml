import Pellowick
import "../Widgets"

RectItem {
    Canvas { sortingOrder: 1000 }
    CanvasGroup {}
    AppUpdateRequiredDialog {
        window: window
        downloadButton: download
        okayButton: okay
        downloadLinks: ({
            linux: "https://pellowick.example/download",
            android: "https://pellowick.example/download/android",
            ios: "https://pellowick.example/download/ios"
        })
    }

    RectItem { raycastTarget: true }
    DialogWindow {
        id: window
        ribbonColor: Theme.blue
        title.localized: "DIALOG_UPDATE_HEADER"
        body.localized: "DIALOG_UPDATE_BODY"

        RectItem {
            size: "940,136"

            RowLayout { spacing: 40 }

            ButtonFace { objectName: "Okay"; size: "340,136"; localized: "GENERAL_OK"; CustomButton { id: okay } }
            ButtonFace {
                objectName: "Download"
                size: "540,136"
                color: Theme.green
                localized: "DIALOG_UPDATE_DOWNLOAD"
                shines: true

                CustomButton { id: download }
            }
        }
    }
}
