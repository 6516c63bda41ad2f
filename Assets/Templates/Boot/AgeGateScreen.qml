import Pellowick
import "../Widgets"

RectItem {
    Canvas { sortingOrder: 100 }
    CanvasGroup {}
    AgeGatePopup { confirmButton: confirm; slider: bar.slider }
    AgeGateSlider { txtAge: age; slider: bar.slider }

    WelcomeCard {
        title: "AGE_GATE_TITLE"

        DarkLabel { localized: "AGE_GATE_QUESTION"; fontSize: Theme.headingSize }
        Well {
            size: "260,150"

            Label { id: age; objectName: "Age"; margins: [8, 0, 8, 10]; text: "?"; fontSize: 116 }
        }
        SliderBar { id: bar; objectName: "AgeSlider"; size: "880,128"; slider.maxValue: 50; slider.wholeNumbers: true }
        ButtonFace {
            objectName: "ConfirmAgeButton"
            size: "480,136"
            color: Theme.green
            localized: "AGE_GATE_CONFIRM"

            CustomButton { id: confirm }
        }
    }
}
