import Pellowick
import "../Widgets"

RectItem {
    Canvas { sortingOrder: 1000 }
    CanvasGroup {}
    DialogPopup {
        window: window
        headerText: window.title
        bodyText: window.body
        closeButton: close.button
        footerTransform: footer
        footerButtonTemplate: "Dialogs/FooterButton"
        defaultButtonLocalizedString: "GENERAL_OK"
    }

    TapToClose {}
    DialogWindow {
        id: window

        CloseButton { id: close; LayoutElement { ignoreLayout: true } }
        RectItem { id: footer; objectName: "Footer"; size: "940,136"; RowLayout { spacing: 40 } }
    }
}
