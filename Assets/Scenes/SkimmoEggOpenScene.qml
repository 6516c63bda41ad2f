import Pellowick
import "../Templates/Collection"
import "../Templates/Eggs"
import "../Templates/Results"
import "../Templates/Widgets"

// For development, `./play --scene SkimmoEggOpenScene` hatches an egg of each rarity.
Scene {
    component Message: Label {
        active: false
        size: "1240,84"
        fontSize: Theme.headingSize
    }
    component CornerButton: ButtonFace {
        anchor: Anchor.BottomRight
        position: "-36,24"
        size: "250,136"
    }

    RectItem {
        objectName: "Backdrop"

        Canvas {}
        CustomButton { id: tapArea }

        Image { id: sky; objectName: "Sky"; sprite: "Art/Egg/SkyCommon.svg"; mode: Image.Cover }
        Image { id: plainSky; sprite: "Art/Egg/Sky.svg"; mode: Image.Cover }
    }

    RectItem {
        objectName: "EggOpenMenu"

        Canvas { sortingOrder: 10 }
        CanvasGroup {}
        EggOpenMenu {
            shopMenus: ["ShopMenu"]
            stage: stage
            mainCanvasGroup: main
            upperLeftCornerParentTransform: title
            lowerLeftCornerParentTransform: counter
            eggCountText: count
            eggsLeftTextLocalization: eggsLeft
            lowerRightCornerParentTransform: corner
            lowerRightCanvas: cornerCanvas
            screenTapArea: tapArea
            nextButton: next
            closeButton: close
            equipButton: equip
            reRollEggButton: reRoll
            emptyEggButton: emptyEgg
            messageContainer: messages
            tapToOpenText: tapToOpen
            noEmptySlotsText: noEmptySlots
            getOnlineText: getOnline
            unknownErrorText: unknownError
            eggAddedToInventoryText: eggAdded
        }

        RectItem {
            CanvasGroup { id: main }
            AudioSource { id: audio }
            EggStage {
                id: stage
                eggOpenSkeleton: egg.controller
                birdAvatar: bird.portrait.avatar
                birdiesSlot: bird.slot
                birdiesSlotBackground: bird.card
                birdiesBirdBackground: bird.picture
                spaceBackgroundImage: sky
                spaceBackgroundTintImage: plainSky
                spaceBackgroundTintSprites: ["Art/Egg/SkyCommon.svg", "Art/Egg/SkyRare.svg", "Art/Egg/SkyEpic.svg", "Art/Egg/SkyLegend.svg"]
                flash: flash
                preOpenForegroundParticles: motes
                postOpenBackgroundParticles: celebration.particles
                epicBirdParticles: celebration.epic
                legendaryBirdParticles: celebration.legendary
                raysCanvasGroup: rays
                eggSfxAudioSource: audio
                tapSfx: "Egg/Tap"
                revealSfx: ["Egg/RevealCommon", "Egg/RevealRare", "Egg/RevealEpic", "Egg/RevealLegendary"]
                openSfx: ["Egg/OpenCommon", "Egg/OpenRare", "Egg/OpenEpic", "Egg/OpenLegendary"]
                birdSfx: ["Egg/BirdCommon", "Egg/BirdRare", "Egg/BirdEpic", "Egg/BirdLegendary"]
            }

            Rays { size: "2000,2000"; CanvasGroup { id: rays } }
            Celebration { id: celebration }
            Egg { id: egg; objectName: "Egg"; position: "0,50"; TutorialObject { identity: "DataContainers/Tutorials/Objects/Egg.qml" } }
            RenderItem {
                position: "0,50"
                size: "10,10"
                zoom: 40

                ParticleSystem {
                    id: motes
                    texture: "Art/World/Particles/Spark.svg"
                    playOnEnable: false
                    rate: 9
                    shapeRadius: Qt.point(5, 9.5)
                    acceleration: Qt.point(0, 1.5)
                    lifetime: Qt.point(0.9, 1.6)
                    size: Qt.point(0.6, 1.5)
                    sizeOverLifetime: [0, 1, 0.6, 0]
                    startColors: [Theme.white, "#fff2a8"]
                }
            }
            RectItem {
                objectName: "Hatchling"
                position: "0,20"
                scale: "1.6,1.6"

                CanvasGroup { blocksRaycasts: false }

                BirdSlot { id: bird; interactable: false }
            }
            RectItem {
                objectName: "EmptyNest"
                position: "0,50"
                size: "760,760"

                CustomButton { id: emptyEgg }
                CustomButtonFeedback { targetTransform: nest; enabled: emptyEgg.interactable }

                Image { id: nest; size: "1040,1040"; sprite: "Art/Egg/EmptyNest.svg" }
                Message { active: true; position: "0,-440"; localized: "EGG_NONE_LEFT" }
            }
            RectItem {
                objectName: "Messages"
                anchor: Anchor.Bottom
                position: "0,126"
                size: "1240,100"

                CanvasGroup { id: messages }

                Message { id: tapToOpen; objectName: "TapToOpen"; position: "0,-6"; size: "620,110"; fontSize: Theme.titleSize; localized: "EGG_TAP_TO_OPEN" }
                Message { id: noEmptySlots; objectName: "NoEmptySlots"; position: "0,16"; localized: "EGG_NO_EMPTY_SLOTS" }
                Message { id: getOnline; objectName: "GetOnline"; position: "0,16"; localized: "EGG_GET_ONLINE" }
                Message { id: unknownError; objectName: "UnknownError"; position: "0,16"; localized: "EGG_UNKNOWN_ERROR" }
                Message { id: eggAdded; objectName: "EggAdded"; position: "0,-60"; size: "760,70"; fontSize: Theme.bodySize; color: Theme.yellow; localized: "EGG_ADDED_TO_INVENTORY" }
            }
            RectItem {
                ScreenSafeAreaConfiner {}

                Label { id: title; anchor: Anchor.TopLeft; position: "48,-32"; size: "340,100"; align: Anchor.Left; fontSize: Theme.titleSize; localized: "EGG_TITLE" }
                Pill {
                    id: counter
                    objectName: "EggCounter"
                    anchor: Anchor.BottomLeft
                    position: "36,40"
                    size: "0,100"

                    RowLayout { padding: [20, 0, 36, 4]; spacing: 12 }

                    Image { size: "72,72"; sprite: "Art/UI/Icons/Egg.svg" }
                    Label { id: count; objectName: "EggCount"; size: "0,80"; fontSize: Theme.headingSize }
                    Label { id: eggsLeft; size: "0,80"; fontSize: Theme.smallSize; localized: "EGG_EGGS_LEFT" }
                }
            }
            Box { id: flash; color: "#00ffffff"; raycastTarget: false }
        }
    }

    BirdDetails { dims: false }

    RectItem {
        Canvas { sortingOrder: 110 }
        ScreenSafeAreaConfiner {}

        RectItem {
            id: corner
            objectName: "Corner"
            anchor: Anchor.BottomRight
            size: "700,180"

            Canvas { id: cornerCanvas }
            // So that the tutorial's end sorts it back.
            TutorialUIButton { identity: "DataContainers/Tutorials/Objects/EggCorner.qml" }
            CanvasGroup {}

            CornerButton { objectName: "Close"; localized: "EGG_CLOSE"; sound: "Ui/Back"; CustomButton { id: close } }
            CornerButton { objectName: "Next"; color: Theme.green; localized: "LEVEL_UP_NEXT"; CustomButton { id: next } }
            CornerButton {
                objectName: "Equip"
                position: "-302,24"
                size: "280,136"
                icon: "Art/UI/Icons/Check.svg"
                localized: "BIRD_EQUIP"
                shines: true

                CustomButton { id: equip }
            }
            CornerButton {
                id: reRollFace
                objectName: "ReRoll"
                position: "-598,24"
                size: "320,136"
                color: Theme.yellow
                icon: "Art/UI/Icons/Retry.svg"
                localized: "EGG_REROLL"

                ReRollEggButton { id: reRoll; iconImage: reRollFace.image; premiumIcon: "Art/UI/Icons/Retry.svg"; watchAdIcon: "Art/UI/Icons/Video.svg" }
            }
        }
    }
}
