import Pellowick
import "../../Templates/Gallery"
import "../../Templates/Hud"
import "../../Templates/Widgets"

Scene {
    component Example: ButtonFace {
        property alias example: button.example

        objectName: text
        size: "440,128"

        GalleryDialogButton { id: button; example: GalleryDialogButton.Message }
    }

    Page {
        objectName: "Dialogs"

        Image {
            sprite: "Art/UI/Dots.svg"
            mode: Image.Tiled
            color: "#20ffffff"

            TarvoRawImageScroller {}
        }

        Panel {
            position: "-290,-20"
            size: "780,0"

            ColumnLayout { padding: [48, 110, 48, 60]; spacing: 20; stretch: true }

            Ribbon { size: "560,128"; text: "Choices"; LayoutElement { ignoreLayout: true } }

            Well {
                RowLayout { padding: [32, 0, 20, 0] }
                DarkLabel { text: "Private"; align: Anchor.Left; LayoutElement { flexible: 1 } }
                ToggleSwitch { objectName: "Private"; textWhenOn: "GENERAL_ON"; textWhenOff: "GENERAL_OFF" }
            }
            Well {
                RowLayout { padding: [32, 8, 8, 8] }
                DarkLabel { text: "Players"; align: Anchor.Left; LayoutElement { flexible: 1 } }
                Stepper { value: 4; minValue: 2; maxValue: 8 }
            }
            Well {
                RowLayout { padding: [32, 0] }
                CustomRadioButtonGroup { id: hands }
                RadioOption { size: "300,128"; text: "Left"; group: hands; isOn: true }
                RadioOption { size: "300,128"; text: "Right"; group: hands }
            }
            CycleButton { objectName: "Cycle"; options: ["GENERAL_YeS", "GENERAL_NO"] }
            RectItem {
                RowLayout { spacing: 40 }
                TimerDial { size: "130,130"; timerDuration: 9; timeRemaining: 9; shouldAutoUpdate: true }
                Stopwatch { size: "200,72" }
                TimeLeft { size: "240,64"; GalleryOffer {} }
            }
        }

        RectItem {
            position: "400,60"
            size: "0,0"

            ColumnLayout { spacing: Theme.gap }

            Example { text: "Message"; example: GalleryDialogButton.Message }
            Example { text: "Error"; color: Theme.red; example: GalleryDialogButton.Exception }
            Example { text: "Question"; color: Theme.purple; example: GalleryDialogButton.Question }
            Example { text: "Update"; color: Theme.yellow; example: GalleryDialogButton.Update }
            ButtonFace {
                objectName: "Online"
                size: "440,128"
                color: Theme.green
                text: "Online only"

                CustomButton { requiresOnline: true }
            }
        }
    }
}
