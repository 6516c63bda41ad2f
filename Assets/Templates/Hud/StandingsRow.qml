import Pellowick
import "../Widgets"

Box {
    size: "484,58"
    color: Theme.cream
    radius: 20

    SkimmoScoreNode { imageIcon: chip; playerNameText: name; scoreText: score; flapsText: flaps }

    Box {
        id: chip
        anchor: Anchor.Left
        position: "5,0"
        size: "66,48"
        color: Theme.slate
        radius: 16

        Label { id: score; objectName: "Score"; margins: [6, 0, 6, 3]; localized: "MATCH_SCORE"; fontSize: 36 }
    }
    DarkLabel { id: name; margins: [84, 4, 134, 6]; align: Anchor.Left; fontSize: Theme.smallSize }
    DarkLabel {
        id: flaps
        margins: [356, 4, 14, 4]
        align: Anchor.Right
        localized: "MATCH_FLAPS"
        fontSize: 26
        color: "#6672a0"
    }
}
