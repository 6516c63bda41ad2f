import Pellowick
import "../Widgets"

RectItem {
    objectName: "StandaloneStart"

    Canvas { sortingOrder: 10 }
    ScreenSafeAreaConfiner {}
    StandaloneStartUI { startMatchButton: start; clickAudioClip: "Ui/Start" }

    ButtonFace {
        objectName: "StartMatchButton"
        anchor: Anchor.Bottom
        position: "0,56"
        size: "520,140"
        color: Theme.green
        icon: "Art/UI/Icons/Play.svg"
        localized: "LOBBY_START"
        sound: ""
        shines: true

        CustomButton { id: start }
    }
}
