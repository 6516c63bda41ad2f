import Pellowick

RectItem {
    margins: [60, 0]

    Canvas { sortingOrder: 3 }
    SkimmoRoundEndPanel { winnerText: line; labelResizer: resizer }

    Box {
        position: "0,280"
        size: "720,140"
        color: Theme.orange
        radius: 44
        outline: Theme.outline
        lip: 12
        sheen: 0.25
        shadow: 12
        raycastTarget: false

        SkimmoAutosizedLabelParent { id: resizer; label: line; preferredSize: "720,140" }

        Label { id: line; margins: [56, 8, 56, 22]; localized: "ROUND_NO_WINNER"; fontSize: 66 }
    }
}
