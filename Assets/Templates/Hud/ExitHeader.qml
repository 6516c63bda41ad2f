import Pellowick

RectItem {
    Canvas { sortingOrder: 2 }
    MatchPlayHeaderPanel { id: panel; animationType: TarvoUIPanel.Slide; hiddenPosition: "0,260" }

    RectItem {
        ScreenSafeAreaConfiner {}

        HudButton {
            objectName: "ExitMatch"
            anchor: Anchor.TopLeft
            position: "36,-30"
            color: Theme.red
            icon: "Art/UI/Icons/Home.svg"
            onClicked: panel.OnExitPressed()
        }
    }
}
