import Pellowick
import "../Widgets"

RectItem {
    Canvas { sortingOrder: 2 }
    ScreenSafeAreaConfiner {}
    GameTypeDisplay {
        root: slider
        label: caption
        image: icon
        raceModeSprite: "Art/UI/Hud/RaceFlag.svg"
        flapsModeSprite: "Art/UI/Hud/Flap.svg"
        raceModeLocalizedString: "MATCH_TYPE_RACE"
        flapsModeLocalizedString: "MATCH_TYPE_FLAPS"
    }

    RectItem {
        id: slider

        Pill {
            objectName: "GameType"
            anchor: Anchor.TopRight
            position: "-36,-40"
            size: "520,104"
            color: Theme.purple
            lip: 8
            shadow: 8

            Image { id: icon; anchor: Anchor.Left; position: "-14,6"; size: "132,132" }
            Label { id: caption; margins: [124, 4, 36, 14] }
        }
    }
}
