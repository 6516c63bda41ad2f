import QtQuick
import Pellowick
import "../Widgets"

// The device's review card. It lies over everything, ads aside, and is no part of the menu stack.
Box {
    objectName: "RatingCard"
    color: "#a0111838"

    Canvas { sortingOrder: 31000 }
    RatingCard { id: card; starRow: stars; rateButton: rate; closeButton: close }

    component RatingStar: RectItem {
        required property int value

        objectName: "Star" + value
        size: "150,150"

        CustomButton {}
        CustomButtonFeedback { clickedSfx: "Ui/Select" }

        Image {
            objectName: "Shape"
            sprite: card.stars >= value ? "Art/UI/StarGold.svg" : "Art/UI/StarNone.svg"
            color: card.stars >= value ? Theme.white : Theme.sand
            raycastTarget: false
        }
    }

    Panel {
        position: "0,30"
        size: "1080,0"

        ColumnLayout { padding: [64, 110, 64, 64]; spacing: Theme.gap }

        Ribbon { size: "700,128"; color: Theme.blue; localized: "REVIEW_TITLE"; LayoutElement { ignoreLayout: true } }
        DarkLabel {
            objectName: "Question"
            size: "940,80"
            localized: card.isRated ? "REVIEW_THANKS" : "REVIEW_QUESTION"
            fontSize: Theme.headingSize
        }
        RectItem {
            id: stars
            objectName: "Stars"
            size: "860,160"

            RowLayout { spacing: 24 }

            RatingStar { value: 1 }
            RatingStar { value: 2 }
            RatingStar { value: 3 }
            RatingStar { value: 4 }
            RatingStar { value: 5 }
        }
        ButtonFace {
            objectName: "Rate"; size: "480,136"; color: Theme.green; localized: "REVIEW_RATE"
            active: !card.isRated

            CustomButton { id: rate }
        }
        RectItem {
            size: "480,136"
            active: card.isRated

            Image { size: "120,120"; sprite: "Art/UI/Icons/Check.svg"; color: Theme.green }
        }

        CloseFace {
            objectName: "Close"
            active: !card.isRated

            LayoutElement { ignoreLayout: true }
            CustomButton { id: close }
        }
    }

    RectItem {
        ScreenSafeAreaConfiner {}

        Pill {
            anchor: Anchor.Bottom
            position: "0,36"
            size: "1320,84"

            Label { margins: [36, 8]; localized: "REVIEW_NOT_SENT"; fontSize: Theme.smallSize }
        }
    }
}
