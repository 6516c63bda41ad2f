import Pellowick
import "../Widgets"

RectItem {
    FlapCountUIController { id: controller; screenFlapCounterNode: counter; swishNode: swish }
    CanvasGroup {}
    TutorialObject { identity: "DataContainers/Tutorials/Objects/FlapCounters.qml" }

    RectItem {
        objectName: "FlapCounter"
        anchor: Anchor.Top
        position: "0,-30"
        size: "280,124"

        CanvasGroup {}
        ScreenFlapCounterNode {
            id: counter
            controller: controller
            nodeParent: counterBody
            starRankingIcon: star.icon
            flapCountLabel: count
            currentParLabel: par
            currentParObject: parTab
            minusOneTemplate: "Hud/MinusOne"
            minusOneContainer: counterMinusOne
        }

        RectItem {
            id: counterBody

            Pill {
                id: parTab
                anchor: Anchor.Bottom
                position: "0,-56"
                size: "196,96"
                radius: 30
                color: Theme.ink

                Label { id: par; objectName: "Par"; margins: [14, 38, 14, 8]; localized: "HUD_PAR"; fontSize: 38 }
            }
            Pill {
                size: "280,124"
                shadow: 8

                StarIcon { id: star; anchor: Anchor.Left; position: "20,2"; size: "96,96" }
                Label { id: count; objectName: "Count"; margins: [116, 4, 30, 8]; fontSize: 92 }
            }
            RectItem { id: counterMinusOne; position: "220,-110"; size: "10,10"; scale: "0.7,0.7" }
        }
    }

    RectItem {
        objectName: "Swish"
        position: "0,50"
        size: "800,420"

        CanvasGroup {}
        SkimmoSwishNode {
            id: swish
            controller: controller
            nodeParent: swishBody
            flapsCountText: swishCount
            flapsText: swishFlaps
            minusOneTemplate: "Hud/MinusOne"
            minusOneContainer: swishMinusOne
        }

        RectItem {
            id: swishBody

            Image { position: "0,-30"; size: "500,500"; sprite: "Art/UI/Burst.svg"; color: Theme.purple }
            Label {
                position: "0,130"
                size: "760,170"
                rotation: 5
                localized: "HUD_SWISH"
                fontSize: 140
                bottomColor: Theme.sky
            }
            Label { id: swishCount; objectName: "Count"; position: "0,-30"; size: "300,200"; fontSize: 170 }
            Label { id: swishFlaps; position: "0,-140"; size: "300,70"; localized: "HUD_FLAPS"; fontSize: 54 }
            RectItem { id: swishMinusOne; position: "220,-110"; size: "10,10" }
        }
    }
}
