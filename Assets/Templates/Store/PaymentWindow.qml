import Pellowick
import "../Widgets"

Box {
    objectName: "PaymentSheet"
    color: "#80111838"

    Canvas { sortingOrder: 10000 }
    PaymentSheet {
        product: product; price: price; payButton: pay; cancelButton: cancel; declineButton: decline; deferButton: defer
    }

    Panel {
        size: "1200,0"

        ColumnLayout { padding: [64, 104, 64, 64]; spacing: Theme.gap }

        Ribbon { size: "680,128"; color: Theme.blue; localized: "STORE_SHEET_TITLE"; LayoutElement { ignoreLayout: true } }
        DarkLabel { id: product; objectName: "Product"; size: "1060,80"; fontSize: Theme.headingSize }
        Well {
            size: "380,130"

            Label { id: price; objectName: "Price"; margins: [16, 0, 16, 8]; fontSize: Theme.titleSize }
        }
        DarkLabel { size: "1060,0"; localized: "STORE_SHEET_NO_MONEY"; wrap: true }
        ButtonFace {
            objectName: "Pay"; size: "520,136"; color: Theme.green; localized: "STORE_SHEET_PAY"

            CustomButton { id: pay }
        }
        RectItem {
            size: Qt.point(1068, Theme.thumb)

            RowLayout { spacing: 24 }

            ButtonFace {
                objectName: "Cancel"; size: Qt.point(340, Theme.thumb); color: Theme.red; sound: "Ui/Back"
                localized: "GENERAL_CANCEL"; fontSize: Theme.bodySize

                CustomButton { id: cancel }
            }
            ButtonFace {
                objectName: "Decline"; size: Qt.point(340, Theme.thumb)
                localized: "STORE_SHEET_DECLINE"; fontSize: Theme.bodySize

                CustomButton { id: decline }
            }
            ButtonFace {
                objectName: "Defer"; size: Qt.point(340, Theme.thumb)
                localized: "STORE_SHEET_DEFER"; fontSize: Theme.bodySize

                CustomButton { id: defer }
            }
        }
    }
}
