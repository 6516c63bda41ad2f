import Pellowick
import "../Widgets"

RectItem {
    objectName: "AdCard"

    Canvas { sortingOrder: 31000 }
    AdCard {
        id: card
        closeButton: close
        pictureButton: pictureButton
        picture: picture
        rays: rays
        ring: dial.ring
        secondsLabel: dial.label
    }

    Poster { id: ad; number: card.poster }
    Box { color: ad.shown.color }
    RectItem {
        position: "0,170"
        size: "480,480"

        Image { id: rays; size: "1700,1700"; sprite: "Art/UI/Rays.svg" }
        RectItem {
            objectName: "Picture"

            CustomButton { id: pictureButton }
            CustomButtonFeedback {}

            Image { id: picture; sprite: ad.shown.picture }
        }
    }
    Panel {
        position: "0,-245"
        size: "1180,250"

        Ribbon { size: "860,128"; color: Theme.red; localized: ad.title }
        DarkLabel { margins: [50, 88, 50, 40]; localized: ad.slogan; fontSize: 52; wrap: true }
    }

    RectItem {
        ScreenSafeAreaConfiner {}

        Pill {
            anchor: Anchor.Bottom
            position: "0,36"
            size: "1180,84"

            Label { margins: [36, 8]; localized: "AD_NOT_REAL"; fontSize: Theme.smallSize }
        }
        DialFace { id: dial; anchor: Anchor.TopLeft; position: "36,-36"; active: !card.isOver }
        Label {
            anchor: Anchor.TopLeft
            position: "206,-46"
            size: "270,130"
            active: card.isRewarded && !card.isOver
            localized: "AD_KEEP_WATCHING"
            align: Anchor.Left
            fontSize: Theme.smallSize
            wrap: true
        }
        Pill {
            objectName: "Earned"
            anchor: Anchor.TopLeft
            position: "36,-52"
            size: "440,110"
            active: card.isRewarded && card.isOver

            Image { anchor: Anchor.Left; position: "26,0"; size: "66,66"; sprite: "Art/UI/Icons/Check.svg" }
            Label { margins: [104, 8, 30, 8]; localized: "AD_REWARD_EARNED"; color: Theme.yellow }
        }
        CloseFace {
            objectName: "Close"
            pivot: "1,1"
            position: "-44,-44"
            active: card.isRewarded || card.isOver
            color: card.isOver ? Theme.green : Theme.red

            CustomButton { id: close }
        }
    }
}
