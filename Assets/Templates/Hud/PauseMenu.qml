import Pellowick
import "../Widgets"

RectItem {
    component Par: RectItem {
        readonly property alias icon: star.icon
        readonly property alias label: flaps

        size: "200,110"

        RowLayout { spacing: 14 }

        StarIcon { id: star; size: "96,96" }
        DarkLabel { id: flaps; text: "-"; fontSize: Theme.titleSize - 8 }
    }

    objectName: "PauseMenu"

    Canvas { sortingOrder: 100 }
    CanvasGroup {}
    PauseMenuUI {
        window: window
        holeNameText: title.label
        bronzeStarIcon: bronze.icon; bronzeStarText: bronze.label
        silverStarIcon: silver.icon; silverStarText: silver.label
        goldStarIcon: gold.icon; goldStarText: gold.label
        superStarIcon: superstar.icon; superStarText: superstar.label; superStarPar: superstar
        homeButton: buttons.home
        holesButton: buttons.holes
        retryButton: buttons.retry
        resumeButton: buttons.onward
    }

    Panel {
        id: window
        position: "0,-24"
        size: "1090,0"

        ColumnLayout { padding: [65, 104, 65, 62]; spacing: 18 }

        Ribbon { id: title; size: "780,128"; localized: "PAUSE_TITLE"; LayoutElement { ignoreLayout: true } }

        Well {
            objectName: "Pars"
            size: "960,186"

            DarkLabel {
                anchor: Anchor.Top
                position: "0,-12"
                size: "880,48"
                localized: "PAUSE_PARS"
                fontSize: Theme.smallSize
            }
            RectItem {
                margins: [20, 56, 20, 12]

                RowLayout { spacing: 30 }

                Par { id: bronze }
                Par { id: silver }
                Par { id: gold }
                Par { id: superstar }
            }
        }

        RectItem {
            size: "920,0"

            ColumnLayout { stretch: true }

            VolumeSlider {
                objectName: "Effects"; localized: "SETTING_SOUNDS"
                floatSettingName: "EffectsVolume"; volumeMixerKey: "sfx_volume"
            }
            VolumeSlider {
                objectName: "Music"; localized: "SETTING_MUSIC"
                floatSettingName: "MusicVolume"; volumeMixerKey: "bgm_volume"
            }
            ZoomSlider { objectName: "Zoom" }
        }

        HoleMenuButtons { id: buttons; onwardName: "Resume"; localized: "PAUSE_RESUME"; icon: "Art/UI/Icons/Play.svg" }
    }
    // Written, and drawn only where a build switches it on.
    Label {
        objectName: "Version"
        anchor: Anchor.BottomRight
        position: "-24,16"
        size: "420,90"
        align: Anchor.Right
        fontSize: Theme.smallSize

        AppVersionText {}
    }
}
