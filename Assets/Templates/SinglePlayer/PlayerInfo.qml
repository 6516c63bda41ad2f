import Pellowick
import "../Birds"
import "../Widgets"
import "Parts"

RectItem {
    objectName: "PlayerInfo"

    Canvas { sortingOrder: 61 }
    CanvasGroup { blocksRaycasts: false }
    PlayerInfoUI {
        avatarSkeletonSkin: avatar.skin; playerUsernameText: playerName; levelText: level
        playerExpSlider: xpBar.slider; xpCountText: xpCount; maxLevelText: maxLevel
        starCountText: stars.label; buxCountText: bux.label
        starRewardParticles: starBurst.gains; xpRewardParticles: xpBurst.gains; buxRewardParticles: buxBurst.gains
    }

    RectItem {
        ScreenSafeAreaConfiner {}

        RectItem {
            anchor: Anchor.TopEdge
            margins: [210, 14, 36, 0]
            size: "0,136"

            // Apart, so that the pictures leave out the wide gap between them.
            RectItem {
                CachedDrawing {}

                Pill { anchor: Anchor.Left; position: "50,0"; size: "530,120"; radius: 40; color: "#4563b8" }
                Box {
                    anchor: Anchor.Left
                    size: "136,136"
                    color: Theme.sky
                    radius: 999
                    outline: Theme.outline
                    sheen: 0.4

                    BirdPortrait { id: avatar; size: "160,160"; frozen: true }
                }
                Label {
                    id: playerName
                    objectName: "PlayerName"
                    anchor: Anchor.Left
                    position: "152,27"
                    size: "404,50"
                    align: Anchor.Left
                    fontSize: 40
                }
                SliderBar {
                    id: xpBar
                    anchor: Anchor.Left
                    position: "170,-24"
                    size: "490,56"
                    scale: "0.8,0.8"
                    hasKnob: false
                    color: Theme.purple

                    Label { id: xpCount; objectName: "Xp"; margins: [50, 2, 20, 6]; fontSize: 36; localized: "INFO_XP" }
                    Label { id: maxLevel; active: false; margins: [50, 2, 20, 6]; fontSize: 36; localized: "INFO_MAX_LEVEL" }
                }
                Box {
                    id: levelBadge
                    anchor: Anchor.Left
                    position: "146,-26"
                    size: "74,60"
                    color: Theme.purple
                    radius: 22
                    outline: 5
                    sheen: 0.3

                    Label { id: level; objectName: "Level"; margins: [8, 2, 8, 6]; fontSize: 42 }
                }
            }

            Counter {
                id: stars
                objectName: "Stars"
                anchor: Anchor.Right
                position: "-330,0"
                size: "220,80"
                icon: "Art/UI/StarGold.svg"

                CachedDrawing {}
            }
            Counter { id: bux; objectName: "Bux"; anchor: Anchor.Right; size: "280,80"; icon: "Art/UI/Icons/Bux.svg"; CachedDrawing {} }
        }
    }

    RewardBurst {
        id: starBurst
        destination: stars.image
        icon: "Art/UI/StarGold.svg"
        sparkleColour: Theme.yellow
        tick: "Ui/StarPop"
    }
    RewardBurst { id: xpBurst; destination: levelBadge; icon: "Art/UI/Icons/Xp.svg"; sparkleColour: "#d9bfff" }
    RewardBurst { id: buxBurst; destination: bux.image; icon: "Art/UI/Icons/Bux.svg"; sparkleColour: "#fff2a8"; tick: "Ui/Coin" }
}
