import Pellowick
import "../Widgets"
import "Parts"

// One place of the aviary. Its buttons hang below it while it is selected.
RectItem {
    id: tile

    property alias interactable: slot.interactable
    readonly property alias slot: slot
    readonly property alias portrait: portrait
    readonly property alias card: card
    readonly property alias picture: picture

    size: "390,500"

    Canvas {}
    CanvasGroup {}
    LayoutElement { minSize: "390,-1" }
    AudioSource { id: audio }
    CustomButtonFeedback { targetTransform: face; clickedSfx: ""; enabled: slot.interactable }
    BirdiesMenuSlot {
        id: slot
        itemBackgroundImage: picture; halftoneImage: picture.halftone; raysImage: picture.rays
        itemNameText: name; itemRarityText: rarity
        rarityIconImage: rarityIcon; rarityIconSprites: rarityIcon.sprites
        slotBackgroundImage: card; dashOutlineImage: nest; equippedCheckmarkImage: checkmark
        buttonsParent: buttons; equipButton: equip; equipButtonIconImage: equipFace.image; detailsButton: details
        birdieRectTransform: portrait; birdieClippingMask: picture
        audioSource: audio; selectSFX: "Ui/Select"; deselectSFX: "Ui/Deselect"
    }

    RectItem {
        id: face

        Image { id: nest; objectName: "Empty"; sprite: "Art/Collection/EmptySlot.svg"; mode: Image.Stretch }
        Frame {
            id: card
            radius: 48
            outline: Theme.outline
            lip: 14
            shadow: 16

            CanvasGroup {}
            Backdrop { id: picture; margins: [18, 18, 18, 142]; radius: 32; CanvasGroup {} }
            RarityIcon { id: rarityIcon; position: "-8,-8"; size: "88,88" }
            Label { id: name; objectName: "BirdName"; anchor: Anchor.BottomEdge; margins: [24, 0, 24, 72]; size: "0,66"; fontSize: 52 }
            Label { id: rarity; objectName: "Rarity"; anchor: Anchor.BottomEdge; margins: [24, 0, 24, 32]; size: "0,46"; fontSize: 36; localized: "UI_RARITY" }
        }
        BirdAvatar { id: portrait; objectName: "Portrait"; position: "4,42"; size: "324,324" }
        Box {
            id: checkmark
            objectName: "Checkmark"
            anchor: Anchor.TopLeft
            position: "-8,8"
            size: "96,96"
            color: Theme.green
            radius: 999
            outline: Theme.outline
            sheen: 0.3
            raycastTarget: false

            Image { size: "58,58"; sprite: "Art/UI/Icons/Check.svg" }
        }
    }
    RectItem {
        id: buttons
        anchor: Anchor.BottomEdge
        position: "0,-112"
        size: "0,128"

        ButtonFace {
            id: equipFace
            objectName: "Equip"
            position: "-74,0"
            size: "284,128"
            color: Theme.green
            icon: "Art/UI/Icons/Check.svg"
            localized: "BIRD_EQUIP"
            fontSize: Theme.bodySize

            CustomButton { id: equip; requiresOnline: true }
        }
        IconFace {
            objectName: "Details"
            position: "148,0"
            size: "136,128"
            icon: "Art/UI/Icons/Info.svg"

            CustomButton { id: details }
        }
    }
}
