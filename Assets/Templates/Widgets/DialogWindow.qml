import QtQuick
import Pellowick

// The card of a dialog: a title, a text, and below them its children, in a column.
Panel {
    id: window

    property color ribbonColor: Theme.orange
    readonly property alias title: ribbon.label
    readonly property alias body: body

    size: "1080,0"

    ColumnLayout { padding: [64, 104, 64, 64]; spacing: Theme.gap }

    Ribbon {
        id: ribbon
        size: "680,128"
        color: window.ribbonColor

        LayoutElement { ignoreLayout: true }
    }
    DarkLabel {
        id: body
        objectName: "Body"
        // As high as the text needs, up to a limit beyond which the text shrinks.
        size: Qt.point(940, text.length > 260 ? 420 : 0)
        fontSize: 50
        wrap: true

        LayoutElement { minSize: "0,150" }
    }
}
