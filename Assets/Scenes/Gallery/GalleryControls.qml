import Pellowick
import "../../Templates/Gallery"
import "../../Templates/Widgets"

Scene {
    Page {
        objectName: "Controls"

        Panel {
            position: "-290,-30"
            size: "780,0"

            ColumnLayout { padding: [48, 110, 48, 60]; spacing: 20; stretch: true }

            Ribbon { size: "560,128"; text: "Controls"; LayoutElement { ignoreLayout: true } }

            Well {
                RowLayout { padding: [32, 0]; spacing: Theme.gap }
                DarkLabel { text: "Music"; align: Anchor.Left; LayoutElement { flexible: 1 } }
                SliderBar { objectName: "Music"; size: "420,128"; slider.value: 0.6 }
            }
            Well {
                RowLayout { padding: [32, 0, 20, 0] }
                DarkLabel { text: "Show other birds"; align: Anchor.Left; LayoutElement { flexible: 1 } }
                SwitchFace { objectName: "Switch"; isOn: toggle.isOn; Toggle { id: toggle; isOn: true } }
            }
            TextBox { objectName: "Name"; placeholder.text: "Your name"; characterLimit: 16 }
            SliderBar {
                hasKnob: false
                color: Theme.purple
                slider.value: 0.35

                Label { text: "350 / 1,000"; fontSize: Theme.smallSize }
            }
            DarkLabel {
                text: "Long text wraps, and may hold <color=#f7555c>colours</color> and <link=rules><u>links</u></link> where markup is asked for."
                markup: true
                wrap: true

                TextHyperlinks { hyperlinksData: "DataContainers/GalleryLinks.qml" }
            }
        }

        RectItem {
            position: "420,40"
            size: "0,0"

            ColumnLayout { spacing: Theme.gap }

            ButtonFace {
                objectName: "OpenPopup"
                size: "500,170"
                color: Theme.green
                icon: "Art/UI/Icons/Play.svg"
                text: "Play"
                fontSize: Theme.titleSize + 12
                shines: true

                CustomButton { id: openPopup }
            }
            ButtonFace { size: "500,128"; color: Theme.yellow; text: "Hatch an egg"; CustomButton {} }
            ButtonFace { size: "500,128"; color: Theme.purple; text: "A caption too long for its button"; CustomButton {} }
            ButtonFace { size: "500,128"; icon: "Art/UI/Icons/Lock.svg"; text: "Locked"; CustomButton { interactable: false } }
            ButtonFace { size: "500,128"; color: Theme.sky; text: "Read the rules"; OpenUrlButton { url: "https://pellowick.example/rules" } }
            RectItem {
                RowLayout { spacing: 46 }
                IconFace { icon: "Art/UI/Icons/Home.svg"; CustomButton {} Badge { active: true; label.text: "3" } }
                IconFace { icon: "Art/UI/Icons/Retry.svg"; color: Theme.orange; CustomButton {} }
                IconFace { icon: "Art/UI/Icons/Settings.svg"; color: Theme.red; CustomButton {} }
            }
        }
    }

    RectItem {
        objectName: "Popup"

        Canvas { sortingOrder: 100 }
        CanvasGroup {}
        GalleryMenu { openButton: openPopup; window: window }

        TapToClose {}
        Panel {
            id: window
            size: "980,620"

            Ribbon { text: "Well flapped!"; color: Theme.purple }
            CloseButton {}
            Image { position: "0,70"; size: "260,260"; sprite: "Art/UI/StarGold.svg" }
            Label { position: "0,-110"; size: "700,90"; text: "3 flaps"; fontSize: Theme.titleSize; color: Theme.yellow }
            DarkLabel { position: "0,-200"; size: "760,60"; text: "Tap beside the panel or press Escape." }
        }
    }
}
