import Pellowick
import "../Widgets"

RectItem {
    objectName: "AdBanner"

    Canvas { sortingOrder: 950 }
    AdBanner { id: banner; strip: strip; button: button }

    Poster { id: ad; number: banner.poster }
    Box {
        id: strip
        objectName: "Strip"
        color: ad.shown.color
        outline: Theme.outline

        RowLayout { spacing: Theme.gap }
        CustomButton { id: button }

        Image { size: "88,88"; sprite: ad.shown.picture }
        Label { localized: ad.title; fontSize: Theme.headingSize }
        Label { localized: "AD_NOT_REAL_SHORT"; fontSize: Theme.smallSize }
    }
}
