import QtQuick
import Pellowick
import "../../Collection/Parts"

// The card of something for sale. It shares its row's width with the others.
RectItem {
    id: tile

    property color color: Theme.blue
    property alias shines: picture.shines
    // What is drawn on the card, and greyed with it.
    property alias wares: wares.content
    // What is drawn over it, and never greyed.
    property alias notices: notices.content
    readonly property alias body: body
    readonly property alias picture: picture
    readonly property alias pending: pending

    size: "1,440"

    LayoutElement { flexible: 1 }
    CustomButtonFeedback { targetTransform: face }

    RectItem {
        id: face

        Frame {
            id: body
            radius: 40
            lip: 12
            shadow: 12

            Showcase { id: picture; margins: [14, 14, 14, 122]; color: tile.color }
            RectItem { id: wares }
        }
        RectItem { id: notices }
        Pending { id: pending }
    }
}
