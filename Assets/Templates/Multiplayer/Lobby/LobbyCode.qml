import Pellowick
import "../../Widgets"

RectItem {
    size: Qt.point(800, Theme.thumb)

    LobbyCodeUI {
        content: row
        lobbyCodeText: code
        lobbyCodeButton: copy
        lobbyShareButton: share
        toggleLobbyCodeButton: hide
        showLobbyCodeSprite: "Art/UI/Icons/Eye.svg"
        hideLobbyCodeSprite: "Art/UI/Icons/EyeShut.svg"
        appTitleMessage: "LOBBY_APP_TITLE"
        localizedJoinLobbyMessage: "LOBBY_INVITATION"
        noticeText: notice
        codeCopiedMessage: "LOBBY_CODE_COPIED"
        invitationCopiedMessage: "LOBBY_INVITATION_COPIED"
    }

    RectItem {
        id: row

        RowLayout { spacing: 16; align: Anchor.Right }

        ButtonFace {
            objectName: "CopyCodeButton"
            size: Qt.point(470, Theme.thumb)
            color: Theme.night
            extras: [
                Label { anchor: Anchor.Top; position: "-30,-10"; size: "300,34"; localized: "LOBBY_CODE"; fontSize: 28; color: Theme.sky; outline: 0 },
                Label { id: code; objectName: "LobbyCode"; margins: [36, 36, 96, 16]; fontSize: 66; color: Theme.yellow },
                Image { anchor: Anchor.Right; position: "-28,6"; size: "60,60"; sprite: "Art/UI/Icons/Copy.svg" }
            ]

            CustomButton { id: copy }
        }
        IconFace {
            id: hideFace
            objectName: "HideCodeButton"
            size: Qt.point(Theme.thumb, Theme.thumb)
            sound: "Ui/Toggle"

            IconButton { id: hide; iconImage: hideFace.image }
        }
        IconFace {
            objectName: "ShareButton"
            size: Qt.point(Theme.thumb, Theme.thumb)
            color: Theme.purple
            icon: "Art/UI/Icons/Share.svg"

            CustomButton { id: share }
        }
    }
    Pill {
        objectName: "Notice"
        anchor: Anchor.BottomRight
        pivot: "1,1"
        position: "0,-14"
        size: "0,88"
        color: Theme.green

        RowLayout { padding: [32, 0, 40, 4]; spacing: 14 }
        CanvasGroup { alpha: 0 }

        Image { size: "52,52"; sprite: "Art/UI/Icons/Check.svg" }
        Label { id: notice }
    }
}
