import Pellowick

Label {
    size: "200,140"
    text: "-1"
    fontSize: 110
    color: Theme.green

    CanvasGroup {}
    MinusOnePopup {}
}
