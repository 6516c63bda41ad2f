import Pellowick
import "../Widgets"
import "Parts"

RectItem {
    id: page

    property CustomButton openButton

    objectName: "Collection"

    Canvas { sortingOrder: 20 }
    CanvasGroup {}
    BirdieFeaturesMenu {
        collectionButton: page.openButton
        scrollRect: scroll
        featureSlotTemplate: "Collection/PartTile"
        bodyTabButton: body.tab; wingsTabButton: wings.tab; paletteTabButton: palette.tab
        trailTabButton: trail.tab; cupSoundTabButton: cupSound.tab
        newPartNotificationIndicator: badge.indicator
    }

    Box { color: "#801d2650"; raycastTarget: false }
    RectItem {
        ScreenSafeAreaConfiner {}

        RectItem {
            margins: [36, 184, 262, 22]

            Panel {
                margins: [0, 84, 0, 0]

                RectItem {
                    margins: [8, 50, 8, 26]

                    ScrollView { id: scroll; content: tiles; vertical: true }
                    RectItem {
                        id: tiles
                        objectName: "Tiles"
                        anchor: Anchor.TopEdge
                        size: "0,0"

                        GridLayout { cellSize: "240,280"; spacing: 22; padding: [16, 40, 16, 28]; align: Anchor.Top }
                    }
                }
            }
            RectItem {
                anchor: Anchor.TopEdge
                size: "0,148"

                RowLayout { spacing: 10; padding: [12, 0, 24, 0] }
                Image { size: "116,116"; sprite: "Art/MainMenu/Egg.svg"; Badge { id: badge; objectName: "Badge"; position: "-26,-14" } }
                FeatureTab { id: body; objectName: "BodyTab"; sprite: "Art/UI/Parts/Body.svg"; caption: "COLLECTION_BODIES" }
                FeatureTab { id: wings; objectName: "WingsTab"; sprite: "Art/UI/Parts/Wings.svg"; caption: "COLLECTION_WINGS" }
                FeatureTab { id: palette; objectName: "PaletteTab"; sprite: "Art/UI/Parts/Palette.svg"; caption: "COLLECTION_PALETTES" }
                FeatureTab { id: trail; objectName: "TrailTab"; sprite: "Art/UI/Parts/Trail.svg"; caption: "COLLECTION_TRAILS" }
                FeatureTab { id: cupSound; objectName: "CupSoundTab"; sprite: "Art/UI/Parts/CupSound.svg"; caption: "COLLECTION_CUP_SOUNDS" }
            }
        }
    }
}
