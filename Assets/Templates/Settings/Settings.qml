import Pellowick
import "../Account"
import "../Widgets"

RectItem {
    id: settings

    property CustomButton openButton

    // A name, and a button that shows the value.
    component Choice: RectItem {
        property alias localized: name.localized
        property alias icon: face.icon
        property alias buttonName: face.objectName
        readonly property alias button: button
        readonly property alias value: face.label

        size: "0,142"

        DarkLabel { id: name; anchor: Anchor.Left; size: "220,70"; align: Anchor.Left }
        ButtonFace {
            id: face
            anchor: Anchor.FillWidth
            margins: [230, 0, 0, 0]
            size: Qt.point(0, Theme.thumb)
            fontSize: Theme.bodySize
            sound: "Ui/Toggle"

            CustomButton { id: button }
        }
    }

    objectName: "SettingsMenu"

    Canvas { sortingOrder: 100 }
    CanvasGroup {}
    SettingsMenu {
        window: window
        openButton: settings.openButton
        playerIdButton: idButton
        closeButton: close
        versionText: version
        playerIdText: playerId
        copiedNote: copied
    }

    TapToClose {}
    Panel {
        id: window
        active: false
        position: "0,-28"
        size: "1330,920"

        Ribbon { localized: "SETTINGS_TITLE" }
        CloseFace { objectName: "Close"; CustomButton { id: close } }

        RectItem {
            anchor: Anchor.TopLeft
            position: "54,-104"
            size: "686,0"

            ColumnLayout { stretch: true; spacing: 4 }

            VolumeSlider {
                objectName: "Effects"; localized: "SETTING_SOUNDS"
                floatSettingName: "EffectsVolume"; volumeMixerKey: "sfx_volume"
            }
            VolumeSlider {
                objectName: "Music"; localized: "SETTING_MUSIC"
                floatSettingName: "MusicVolume"; volumeMixerKey: "bgm_volume"
            }
            ZoomSlider { objectName: "Zoom" }
            Choice {
                id: controls
                buttonName: "Controls"
                localized: "SETTINGS_CONTROLS"

                FlapControlsSettingUI {
                    controlsButton: controls.button
                    controlsText: controls.value
                    controlsButtonsOnlyString: "SETTINGS_CONTROLS_BUTTONS"
                    controlsButtonsAndSidesString: "SETTINGS_CONTROLS_SIDES"
                }
            }
            Choice {
                id: language
                buttonName: "Language"
                localized: "SETTINGS_LANGUAGE"
                icon: "Art/UI/Icons/Globe.svg"

                LocalizationSettingUI {
                    languageButton: language.button
                    txtButtonValue: language.value
                    languageSelectionDialogPopupTemplate: "Settings/LanguagePicker"
                }
            }
        }

        AccountRows { anchor: Anchor.TopRight; position: "-44,-104" }
        ButtonFace {
            objectName: "Contact"
            anchor: Anchor.TopRight
            position: "-68,-653"
            size: Qt.point(472, Theme.thumb)
            localized: "SETTINGS_CONTACT"
            icon: "Art/UI/Icons/Mail.svg"
            color: Theme.purple
            fontSize: 40

            CustomButton { id: contact }
            SupportSettingUI { contactButton: contact; address: "support@pellowick.example" }
        }

        DarkLabel {
            id: version
            objectName: "Version"
            anchor: Anchor.BottomLeft
            position: "54,44"
            size: "300,60"
            align: Anchor.Left
            color: Theme.night
            fontSize: 30
        }
        RectItem {
            objectName: "PlayerId"
            anchor: Anchor.BottomRight
            position: "-68,20"
            size: "0,108"

            RowLayout { spacing: 14 }
            CustomButton { id: idButton }
            CustomButtonFeedback {}

            DarkLabel { id: playerId; color: Theme.night; fontSize: 30 }
            Image { size: "44,44"; sprite: "Art/UI/Icons/Copy.svg" }
            Pill {
                size: "260,72"

                CanvasGroup { id: copied; alpha: 0 }
                LayoutElement { ignoreLayout: true }

                Label { margins: [24, 6]; localized: "SETTINGS_ID_COPIED"; fontSize: Theme.smallSize }
            }
        }
    }
}
