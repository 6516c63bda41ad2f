import Pellowick
import "../Results"
import "../Widgets"
import "Parts"

RectItem {
    objectName: "SuperStarUnlock"

    Canvas { sortingOrder: 110 }
    CanvasGroup {}
    AudioSource { id: sparkle; clip: "Ui/Sparkle"; loop: true }
    AudioSource { id: music; clip: "Music/SinglePlayerResults"; group: AudioSource.Music; loop: true }
    AudioSource { id: fanfare; clip: "Ui/StarRank" }
    SuperStarUnlockMenu {
        starRankingIcon: star.icon; uiStarRoot: starRoot
        uiResultsPopupRoot: results; uiCollectedText: collected
        uiXpRewardParent: xp; uiXpRewardLabel: xp.label
        uiBuxRewardParent: bux; uiBuxRewardLabel: bux.label
        uiFooterRoot: footer; nextButton: next
        sparkleAudioSource: sparkle; musicAudioSource: music; starRankAudioSource: fanfare
    }

    RectItem {
        id: starRoot
        active: false
        position: "0,290"
        size: "380,380"
        rotation: -8

        Rays { color: "#ffb8f4" }
        Confetti {}
        StarIcon { id: star; size: "380,380" }
    }
    Panel {
        id: results
        objectName: "Results"
        active: false
        pivot: "0.5,1"
        position: "0,30"
        size: "920,0"

        ColumnLayout { stretch: true; padding: [50, 96, 50, 52]; spacing: 14 }

        Ribbon { size: "620,116"; color: Theme.purple; localized: "SUPERSTAR_TITLE"; LayoutElement { ignoreLayout: true } }
        DarkLabel { localized: "SUPERSTAR_BODY"; wrap: true }
        Label { id: collected; objectName: "Collected"; localized: "SUPERSTAR_COLLECTED"; color: Theme.yellow; fontSize: 52 }
    }
    Counter { id: xp; objectName: "Xp"; active: false; position: "-150,-376"; size: "260,92"; icon: "Art/UI/Icons/Xp.svg" }
    Counter { id: bux; objectName: "Bux"; active: false; position: "170,-376"; size: "260,92"; icon: "Art/UI/Icons/Bux.svg" }

    RectItem {
        ScreenSafeAreaConfiner {}

        ButtonFace {
            id: footer
            objectName: "Next"
            active: false
            anchor: Anchor.BottomRight
            margins: 36
            size: "340,136"
            color: Theme.green
            localized: "SUPERSTAR_NEXT"
            shines: true

            CustomButton { id: next }
        }
    }
}
