import Pellowick
import "../Birds"
import "../Results"

// Its pivot is the column's top, which runs on past the bottom of the screen.
RectItem {
    size: "232,2"

    PlayerPodium {
        minY: 0.46
        maxY: 0.59
        playerLevelText: level
        playerNameText: name
        scoreText: score
        scoreFillImage: fill
        gameModeScoreText: modeScore
        roundScoreText: gain
        roundScorePointsText: gainUnit
        roundScoreCanvasGroup: gainGroup
        podiumBackground: column
        playerPodiumBackground: "#2a78e4"
        opponentPodiumBackground: "#3b4f9b"
        podiumDrapeImage: drape
        rankText: rank
        rankCanvasGroup: rankGroup
        placementBadgeImage: badge
        placementBadgeSprites: ["Gold", "Silver", "Bronze", "Plain"].map(medal => `Art/UI/Podium/${medal}.svg`)
        winnerText: winner
        winnerRaysImage: rays
        confettiCannonParticles: cannon
        birdieParentCanvasOverride: birdOrder
        avatar: bird.skin
        lowestFlapsModeScoreLocalizedString: "SUMMARY_FLAPS"
        raceModeScoreLocalizedString: "SUMMARY_TIME"
        dnfLocalizedString: "SUMMARY_DID_NOT_FINISH"
        pointsMeterAudioSource: meterSound
        roundScorePopAudioSource: popSound
        podiumMoveAudioSource: moveSound
        podiumMoveAudioClip0: "Ui/Whoosh"
        podiumMoveAudioClip1: "Ui/WhooshLow"
        winnerAudioSource: winnerSound
        confettiCannonAudioSource: cannonSound
    }
    AudioSource { id: meterSound; clip: "Ui/Fill" }
    AudioSource { id: popSound; clip: "Ui/Pop" }
    AudioSource { id: moveSound }
    AudioSource { id: winnerSound; clip: "Ui/Winner" }
    AudioSource { id: cannonSound; clip: "Sfx/Confetti" }

    Image {
        id: rays
        active: false
        position: "0,130"
        size: "640,640"
        sprite: "Art/UI/Rays.svg"
        color: Theme.yellow

        Spin { degreesPerSecond: 12 }
    }
    Box {
        id: column
        anchor: Anchor.Top
        size: "212,700"
        outline: Theme.outline
        raycastTarget: false

        Label {
            id: name
            objectName: "Name"
            anchor: Anchor.Top
            position: "0,-170"
            size: "196,80"
            fontSize: 36
            wrap: true
        }
        Label {
            id: modeScore
            objectName: "Result"
            anchor: Anchor.Top
            position: "0,-254"
            size: "184,44"
            fontSize: 32
        }
        Box {
            anchor: Anchor.Top
            position: "0,-302"
            size: "186,48"
            color: Theme.ink
            radius: 999
            raycastTarget: false

            Image { id: fill; size: "176,38"; sprite: "Art/UI/Podium/Bar.svg"; fillMethod: Image.Rightwards }
            Label { id: score; objectName: "Total"; margins: [0, 0, 0, 3]; fontSize: 38 }
        }
    }
    Box {
        position: "0,0"
        size: "228,44"
        color: Theme.cream
        radius: 16
        outline: Theme.outline
        lip: 10
        lipColor: Theme.sand
        raycastTarget: false
    }
    Image { id: drape; anchor: Anchor.Top; position: "0,21"; size: "168,190"; sprite: "Art/UI/Podium/Drape.svg" }
    Image {
        position: "78,-138"
        size: "62,62"
        sprite: "Art/UI/LevelBadge.svg"

        Label { id: level; objectName: "Level"; margins: [12, 10, 12, 12]; fontSize: 27 }
    }
    RectItem {
        position: "0,-76"
        size: "120,120"

        CanvasGroup { id: rankGroup }

        Image { id: badge }
        Label { id: rank; objectName: "Rank"; margins: [20, 14, 20, 22]; fontSize: 60 }
    }
    RectItem {
        position: "0,-76"
        size: "150,130"

        CanvasGroup { id: gainGroup; alpha: 0 }

        Label { id: gain; objectName: "Gain"; position: "0,18"; size: "150,90"; fontSize: 80 }
        Label { id: gainUnit; position: "0,-38"; size: "130,38"; localized: "SUMMARY_POINTS"; fontSize: 30 }
    }

    RectItem {
        position: "0,-9"
        size: "10,10"

        Canvas {}
        CanvasRelativeSortOverride { id: birdOrder }

        BirdPortrait { id: bird; size: "226,226" }
        RectItem {
            objectName: "Winner"
            active: false
            position: "0,315"
            size: "0,80"

            CanvasGroup { id: winner }
            RowLayout { spacing: -17 }
            WavingText { localized: "SUMMARY_WINNER"; letterTemplate: "MatchSummary/WinnerLetter"; delay: 0.6 }
        }
        Confetti { id: cannon; active: false; position: "0,130"; zoom: 28 }
    }
}
