import Pellowick
import "../Birds"
import "../Widgets"

RectItem {
    id: landing

    property MainMenuNavigationButton homeButton
    readonly property alias singlePlayerButton: singlePlayer
    readonly property alias multiplayerModeButton: multiplayer

    Canvas { sortingOrder: 0 }
    CanvasGroup {}
    ScreenSafeAreaConfiner {}
    PlayerModeMenu { homeButton: landing.homeButton }

    RectItem {
        id: page

        // How far the bird and the buttons move apart on a wider screen.
        readonly property real spread: Math.min(130, (width - 1180) / 5)

        margins: [0, 0, Math.max(0, 250 - (landing.width - 1440) / 4), 0]

        Logo { anchor: Anchor.Top; position: "0,-128"; scale: "0.76,0.76"; ripples: true }

        RectItem {
            objectName: "MenuBird"
            position: Qt.point(-330 - page.spread, -60)
            size: "360,360"

            MenuBird { skin: bird.skin }
            CustomButtonFeedback { clickedSfx: "Sfx/Flap" }

            BirdPortrait { id: bird; size: "500,500" }
        }
        Pill {
            objectName: "NameTag"
            position: Qt.point(-330 - page.spread, -440)
            size: "0,84"

            RowLayout { padding: [36, 0, 36, 4]; spacing: 16 }
            CanvasGroup {}
            SkimmoHomeHeaderPanel { playerIDText: name; isOnlineImage: online }

            Box { id: online; objectName: "IsOnline"; size: "32,32"; radius: 999; outline: 4; color: Theme.green }
            Label { id: name }
        }

        ButtonFace {
            objectName: "SinglePlayerButton"
            position: Qt.point(240 + page.spread, 10)
            size: "600,210"
            radius: 56
            color: Theme.green
            icon: "Art/UI/Icons/Play.svg"
            localized: "MAIN_MENU_SINGLE_PLAYER"
            fontSize: 112
            shines: true
            sound: "Ui/Start"

            CustomButton { id: singlePlayer }
        }
        ButtonFace {
            objectName: "MultiplayerButton"
            position: Qt.point(240 + page.spread, -205)
            size: "600,164"
            radius: 48
            icon: "Art/MainMenu/Friends.svg"
            localized: "MAIN_MENU_MULTIPLAYER"
            fontSize: 66

            CustomButton { id: multiplayer }
        }
    }
}
