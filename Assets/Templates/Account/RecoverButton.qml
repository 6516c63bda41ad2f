import Pellowick
import "../Widgets"

// The whole of recovering an account: the button, and what follows a tap.
RectItem {
    readonly property alias recover: recover
    readonly property alias face: face

    size: Qt.point(520, Theme.thumb)

    SkimmoRecoverAccount {
        id: recover
        button: button
        recoverEmailHeaderLocalizedString: "ACCOUNT_RECOVER"
        recoverEmailDescriptionLocalizedString: "ACCOUNT_RECOVER_BODY"
        recoveringAccountLocalizedString: "ACCOUNT_RECOVERING"
        recoveryFailedLocalizedString: "ACCOUNT_RECOVERY_FAILED"
    }

    ButtonFace {
        id: face
        objectName: "RecoverAccount"
        anchor: Anchor.Fill
        size: "0,0"
        localized: "ACCOUNT_RECOVER"
        icon: "Art/UI/Icons/Recover.svg"
        fontSize: 40

        CustomButton { id: button }
    }
}
