import Pellowick

Image {
    anchor: Anchor.TopRight
    position: "-48,-200"
    size: "112,112"
    sprite: "Art/UI/Hud/Lag.svg"

    CanvasGroup { id: group }
    LagDetectionUI { canvasGroup: group }
}
