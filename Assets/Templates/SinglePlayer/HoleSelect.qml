import Pellowick
import "Parts"

Page {
    id: page

    readonly property real fit: Math.max(0.5, Math.min(1.06, (area.width - 50) / 1416))

    objectName: "HoleSelect"
    body: RectItem {
        size: "1416,680"
        scale: Qt.point(page.fit, page.fit)

        ColumnLayout { stretch: true; spacing: 36 }

        RectItem { id: upper; RowLayout { spacing: 24 } }
        RectItem { id: lower; RowLayout { spacing: 24 } }
    }

    SinglePlayerHoleSelectMenu {
        holeButtonTemplate: "SinglePlayer/HoleTile"
        holeButtonRow1: upper
        holeButtonRow2: lower
        courseName: page.title
    }
}
