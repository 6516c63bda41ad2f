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

    Logo { anchor: Anchor.Top; pivot: "0.5,0.5"; position: "0,-276"; scale: "0.7,0.7"; ripples: true; CachedDrawing {} }

    RectItem {
        objectName: "MenuBird"
        position: "-210,-30"
        size: "300,300"

        MenuBird { skin: bird.skin }
        CustomButtonFeedback { clickedSfx: "Sfx/Flap" }

        // Posed at 30 steps a second, so that its figure and outline are drawn every other frame at the cap of 60.
        BirdPortrait { id: bird; size: "360,360" }
    }
    Pill {
        objectName: "NameTag"
        position: "-210,-228"
        size: "0,76"

        RowLayout { padding: [32, 0, 32, 4]; spacing: 14 }
        CachedDrawing {}
        CanvasGroup {}
        SkimmoHomeHeaderPanel { playerIDText: name; isOnlineImage: online }

        Box { id: online; objectName: "IsOnline"; size: "30,30"; radius: 999; outline: 4; color: Theme.green }
        Label { id: name; fontSize: 40 }
    }

    RectItem {
        anchor: Anchor.Bottom
        position: "0,40"
        size: "1160,184"

        CachedDrawing {}

        ButtonFace {
            objectName: "MultiplayerButton"
            anchor: Anchor.Left
            size: "540,164"
            radius: 48
            icon: "Art/MainMenu/Friends.svg"
            localized: "MAIN_MENU_MULTIPLAYER"
            fontSize: 62

            CustomButton { id: multiplayer }
        }
        ButtonFace {
            objectName: "SinglePlayerButton"
            anchor: Anchor.Right
            size: "580,184"
            radius: 54
            color: Theme.green
            icon: "Art/UI/Icons/Play.svg"
            localized: "MAIN_MENU_SINGLE_PLAYER"
            fontSize: 104
            shines: true
            sound: "Ui/Start"

            CustomButton { id: singlePlayer }
        }
    }
}
