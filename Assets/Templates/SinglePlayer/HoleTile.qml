import Pellowick
import "../Widgets"
import "Parts"

RectItem {
    size: "264,316"

    CustomButtonFeedback { targetTransform: card; clickedSfx: "Ui/Start" }
    HoleSelectButton {
        holeNumberText: number; metricGroup: record; metricValueText: flaps
        starRankIcon: star.icon; foundGhostHoleImage: ghost
        background: sky; parallaxBack: far; parallaxFront: near; parallaxSpan: 720
    }

    Card {
        id: card
        radius: 38

        Mask {
            margins: [18, 18, 18, 30]
            radius: 22

            Box { color: Theme.sky; raycastTarget: false }
            Image { id: sky; mode: Image.Cover }
            Image { id: far; anchor: Anchor.BottomEdge; position: "0,10"; mode: Image.Tiled }
            Image { id: near; anchor: Anchor.BottomEdge; position: "0,-44"; mode: Image.Tiled }
        }
        Box { margins: [16, 16, 16, 28]; hollow: true; radius: 24; outline: 5; raycastTarget: false }

        RectItem {
            position: "0,46"
            size: "200,160"

            Label { id: number; objectName: "Number"; fontSize: 120 }
        }
        Pill {
            id: record
            objectName: "Record"
            anchor: Anchor.Bottom
            position: "0,88"
            size: "196,62"
            outline: 5

            RowLayout { spacing: 8; padding: [18, 0, 18, 4] }

            Label { localized: "SELECT_BEST"; fontSize: 30; outline: 0 }
            Label { id: flaps; objectName: "Flaps"; fontSize: 44; shrink: false }
        }
        StarIcon { id: star; objectName: "Star"; anchor: Anchor.Bottom; position: "0,-14"; size: "108,108" }
        Image {
            id: ghost
            objectName: "Ghost"
            active: false
            anchor: Anchor.TopRight
            position: "14,14"
            size: "92,92"
            rotation: -10
            sprite: "Art/UI/Ghost.svg"
        }
    }
}
