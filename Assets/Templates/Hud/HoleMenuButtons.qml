import Pellowick
import "../Widgets"

// The ways out of the pause menu and the results board, ending in the one that moves on.
RectItem {
    property alias localized: onwardFace.localized
    property alias icon: onwardFace.icon
    property alias onwardName: onwardFace.objectName
    readonly property alias home: home
    readonly property alias holes: holes
    readonly property alias retry: retry
    readonly property alias onward: onward

    size: "0,148"

    RowLayout { spacing: Theme.gap }

    IconFace { objectName: "Home"; size: "148,148"; icon: "Art/UI/Icons/Home.svg"; sound: "Ui/Back"; CustomButton { id: home } }
    IconFace { objectName: "Holes"; size: "148,148"; icon: "Art/UI/Icons/Grid.svg"; sound: "Ui/Back"; CustomButton { id: holes } }
    IconFace { objectName: "Retry"; size: "148,148"; icon: "Art/UI/Icons/Retry.svg"; CustomButton { id: retry } }
    ButtonFace { id: onwardFace; size: "432,148"; color: Theme.green; shines: true; CustomButton { id: onward } }
}
