import Pellowick
import "../../Widgets"

RectItem {
    id: root

    property alias tabButton: view.tabButton

    component Group: Well {
        property alias localized: title.localized

        size: Qt.point(Math.min((root.width - 24) / 2, 900), root.height)

        ColumnLayout { stretch: true; spacing: 14; padding: [32, 20, 32, 20] }

        DarkLabel { id: title; size: "1,70"; fontSize: Theme.headingSize - 6 }
    }
    component Line: RectItem {
        property alias localized: name.localized

        size: Qt.point(1, Theme.thumb)

        DarkLabel { id: name; margins: [0, 0, 400, 0]; align: Anchor.Left }
    }

    objectName: "SettingsView"

    RowLayout { spacing: 24 }
    LobbySettingsView {
        id: view
        maxPlayersValueIncrementer: players.incrementer
        gameTypeCycleButton: gameType.cycle
        flapsModeLocalizedString: "LOBBY_LOWEST_FLAPS"
        raceModeLocalizedString: "LOBBY_RACE"
        matchSettings: match
    }

    Group {
        id: match
        objectName: "MatchSettings"
        localized: "LOBBY_MATCH_SETTINGS"

        Line {
            localized: "LOBBY_GAME_MODE"

            CycleButton { id: gameType; objectName: "GameTypeButton"; anchor: Anchor.Right; size: Qt.point(390, Theme.thumb) }
        }
        Line {
            localized: "LOBBY_TAB_PLAYERS"

            Stepper { id: players; objectName: "MaxPlayersStepper"; anchor: Anchor.Right; size: Qt.point(390, Theme.thumb); minValue: 2; maxValue: 8 }
        }
        Line {
            localized: "LOBBY_PRIVACY"

            // Nothing reads it: every lobby is joined by its code.
            ToggleSwitch { objectName: "PrivacyToggle"; anchor: Anchor.Right; textWhenOn: "LOBBY_PUBLIC"; textWhenOff: "LOBBY_PRIVATE" }
        }
    }
    Group {
        objectName: "GameSettings"
        localized: "LOBBY_GAME_SETTINGS"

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
}
