import QtQuick
import Pellowick
import "../Widgets"

RectItem {
    raycastTarget: manager.blocksInput

    Canvas { sortingOrder: 30000 }
    TransitionManager { id: manager }

    ShaderEffect {
        readonly property real position: manager.position
        readonly property real aspect: width / Math.max(height, 1)
        readonly property color cover: Theme.night
        readonly property color trim: Theme.yellow

        anchors.fill: parent
        visible: position > 0 && position < 1
        fragmentShader: "qrc:/Shaders/UiWipe.frag.qsb"
    }

    // A cover that stays up says that the game is still busy behind it.
    Spinner { objectName: "WipeSpinner"; active: manager.isLingering }
}
