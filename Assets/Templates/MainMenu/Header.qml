import Pellowick
import "../Widgets"

// The buttons round the pages. Back and settings are never wanted together, and share a corner.
RectItem {
    readonly property alias settingsButton: settings

    Canvas { sortingOrder: 60 }
    ScreenSafeAreaConfiner {}
    MainMenuManager {
        backButton: back
        debugUnlockButton: debugUnlock
        hatcheryButton: hatchery
        hatcheryButtonNotificationCount: eggs.indicator
        settingsButton: settings
    }

    RectItem {
        anchor: Anchor.TopLeft
        position: "36,-30"
        size: "136,136"

        CachedDrawing {}
        IconFace { objectName: "BackButton"; icon: "Art/UI/Icons/Back.svg"; sound: "Ui/Back"; MenuPanelBackButton { id: back } }
        IconFace { objectName: "SettingsButton"; icon: "Art/UI/Icons/Settings.svg"; CustomButton { id: settings } }
    }
    RectItem {
        anchor: Anchor.BottomLeft
        position: "36,36"
        size: "152,152"

        CachedDrawing {}
        IconFace {
            objectName: "HatcheryButton"
            size: "152,152"
            color: Theme.yellow
            icon: "Art/MainMenu/Egg.svg"

            CustomButton { id: hatchery }
            Badge { id: eggs }
        }
    }
    RectItem {
        anchor: Anchor.Bottom
        position: "0,24"
        size: "136,136"

        IconFace { objectName: "DebugUnlockButton"; color: Theme.purple; icon: "Art/UI/Icons/Lock.svg"; CustomButton { id: debugUnlock } }
    }
}
