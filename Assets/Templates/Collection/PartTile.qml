import Pellowick
import "../Birds"
import "Parts"

// One part. It fills its parent, and is drawn for about 240 by 280.
RectItem {
    component Swatch: Box { size: "84,84"; radius: 999; outline: 5; lip: 7; sheen: 0.15; raycastTarget: false }

    CanvasGroup {}
    AudioSource { id: audio }
    CustomButtonFeedback { id: feedback; targetTransform: card; clickedSfx: "Ui/Pop" }
    BirdiesMenuFeatureItemSlot {
        itemBackgroundImage: picture; halftoneImage: picture.halftone; raysImage: picture.rays
        itemNameText: name; itemRarityText: rarity
        rarityIconImage: rarityIcon; rarityIconSprites: rarityIcon.sprites
        normalOutlineImage: rim; undiscoveredOutlineImage: dullRim
        partTypeImage: kind
        partTypeSprites: ["Body", "Wings", "Palette", "Trail", "CupSound"].map(name => `Art/UI/Parts/${name}.svg`)
        newlyDiscoveredIndicator: marker; playButtonCanvasGroup: play
        customButtonFeedback: feedback; audioSource: audio
        skeletonSkin: portrait.skin; paletteImages: swatches; cupSoundImage: cupSound
        trailParentTransform: trail; trailRenderTextureImage: film; trailBallImage: ball
        trailPreviewTemplate: "Collection/TrailPreview"
    }

    Frame {
        id: card

        RectItem {
            margins: [11, 11, 11, 88]

            Box { id: rim; radius: 25; color: Theme.cream; raycastTarget: false }
            Box { id: dullRim; radius: 25; color: "#4a5b98"; raycastTarget: false }
            Backdrop { id: picture; margins: 5 }

            RectItem { BirdPortrait { id: portrait; active: false; size: "192,192" } }
            RectItem {
                id: swatches
                objectName: "Swatches"
                active: false

                Swatch { position: "-38,28" }
                Swatch { position: "30,36"; size: "76,76" }
                Swatch { position: "-24,-36"; size: "68,68" }
                Swatch { position: "40,-26"; size: "76,76" }
            }
            RenderItem { active: false; SpriteRenderer { id: cupSound; size: "144,144" } }
            RenderItem {
                id: trail
                active: false
                margins: 8
                clip: true

                WorldObject { SpriteRenderer { id: film; size: "280,280" } }
                Box { id: ball; position: "64,23"; size: "44,44"; radius: 999; outline: 5; raycastTarget: false }
            }

            Image { id: kind; anchor: Anchor.TopLeft; position: "-14,14"; size: "68,68" }
            RarityIcon { id: rarityIcon; position: "10,10"; size: "56,56" }
            Box {
                objectName: "Play"
                anchor: Anchor.BottomRight
                position: "4,-4"
                size: "58,58"
                radius: 999
                outline: 5
                color: Theme.green
                raycastTarget: false

                CanvasGroup { id: play }
                Image { position: "2,0"; size: "32,32"; sprite: "Art/UI/Icons/Play.svg" }
            }
        }
        RectItem {
            anchor: Anchor.BottomEdge
            margins: [14, 0, 14, 16]
            size: "0,72"

            ColumnLayout { stretch: true; spacing: -4 }
            Label { id: name; objectName: "PartName"; size: "1,42"; fontSize: 33 }
            Label { id: rarity; objectName: "Rarity"; size: "1,32"; fontSize: 26; localized: "UI_RARITY" }
        }
        Box {
            id: marker
            objectName: "NewMarker"
            active: false
            anchor: Anchor.Top
            position: "0,14"
            size: "124,48"
            rotation: 4
            color: Theme.red
            radius: 999
            outline: 5
            raycastTarget: false

            Label { margins: [12, 0, 12, 2]; localized: "COLLECTION_NEW"; fontSize: 28 }
        }
    }
}
