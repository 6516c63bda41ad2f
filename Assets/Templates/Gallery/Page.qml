import Pellowick
import "../Widgets"

// What the gallery's pages have in common.
Box {
    color: Theme.blue
    sheen: 0.45

    Canvas {}
    CanvasGroup {}
    GalleryMenu {}

    IconFace {
        objectName: "NextPage"
        anchor: Anchor.BottomRight
        margins: 36
        color: Theme.green
        icon: "Art/UI/Icons/Next.svg"

        CustomButton {}
    }
}
