import Pellowick
import "../Widgets"

Well {
    size: "520,0"

    ColumnLayout { padding: [24, 16, 24, 30]; spacing: 14; stretch: true }
    AccountSettingUI {
        recoverAccountButton: recovery.recover
        secureAccountButton: secure
        deleteAccountButton: remove
        offlineHint: offline
        undismissablePopupTemplate: "Dialogs/UndismissableMessage"
    }

    RectItem {
        size: "0,64"

        RowLayout { spacing: 16 }

        DarkLabel { localized: "ACCOUNT_TITLE" }
        DarkLabel { id: offline; objectName: "Offline"; localized: "ACCOUNT_OFFLINE"; color: "#d92f3d"; fontSize: Theme.smallSize }
    }
    ButtonFace {
        objectName: "SecureAccount"
        localized: "ACCOUNT_SECURE"
        icon: "Art/UI/Icons/Shield.svg"
        color: Theme.green
        fontSize: 40

        CustomButton { id: secure }
    }
    RecoverButton { id: recovery }
    ButtonFace {
        objectName: "DeleteAccount"
        localized: "ACCOUNT_DELETE"
        icon: "Art/UI/Icons/Bin.svg"
        color: Theme.red
        fontSize: 40

        CustomButton { id: remove }
    }
}
