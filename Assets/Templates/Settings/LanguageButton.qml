import Pellowick
import "../Widgets"

ButtonFace {
    id: face
    sound: "Ui/Select"
    extras: Image { id: mark; anchor: Anchor.Right; position: "-36,6"; size: "68,68"; sprite: "Art/UI/Icons/Check.svg" }

    CustomButton {}
    LanguageSelectionButton { txtLanguageText: face.label; selectedMark: mark }
}
