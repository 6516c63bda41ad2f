import Pellowick
import "../Hud"
import "../SinglePlayer"
import "../Widgets"

RectItem {
    component Reward: Pill {
        property alias icon: picture.sprite
        readonly property alias label: amount

        size: "270,96"

        Image { id: picture; anchor: Anchor.Left; position: "-24,2"; size: "124,124" }
        Label { id: amount; margins: [100, 4, 30, 8]; fontSize: Theme.headingSize }
    }

    objectName: "ScoreBoard"

    Canvas { sortingOrder: 50 }
    AudioSource {}
    SkimmoSinglePlayerScoreBoardPanel {
        animationType: TarvoUIPanel.None
        uiRoot: root
        uiHeader: header; uiHoleNameLabel: holeName
        uiContentCanvasGroup: contentGroup
        uiGhostRoot: ghost
        uiStarRoot: starRoot; uiStarParticles: starParticles; uiStarRankIcon: star.icon
        uiResultsPopupRoot: results
        uiTitleLabel: title.label; uiRankAwardLabel: rank; uiFlapCountLabel: flaps
        uiCourseCompleteRoot: course; uiCourseCompleteContent: courseContent
        uiCourseIcon: courseTile.button; uiCourseRankLabel: courseRank
        uiRewardsParent: rewards
        uiXpRewardParent: xp; uiXpRewardLabel: xp.label
        uiBuxRewardParent: bux; uiBuxRewardLabel: bux.label
        uiFooter: footer
        homeButton: footer.home; holesButton: footer.holes; retryButton: footer.retry; nextButton: footer.onward
        sparkleAudioSource: sparkle
        starRankAchievedSfx: "Ui/StarRank"
        noRankAchievedSfx: "Ui/NoRank"
    }

    RectItem {
        id: root
        objectName: "Root"

        RectItem {
            objectName: "Content"
            margins: [0, 30, 0, 190]

            CanvasGroup { id: contentGroup }
            ColumnLayout { spacing: 24 }

            RectItem {
                id: ghost
                objectName: "Ghost"
                size: "400,370"

                AudioSource { clip: "Ui/Unlock"; playOnEnable: true }

                Rays { color: Theme.purple }
                Image { position: "0,20"; size: "330,330"; sprite: "Art/UI/Ghost.svg" }
            }

            RectItem {
                id: starRoot
                objectName: "Star"
                size: "400,370"

                AudioSource { id: sparkle; clip: "Ui/Sparkle"; loop: true }

                RectItem {
                    CanvasGroup { id: starParticles }

                    Rays { color: Theme.yellow }
                    Confetti {}
                }
                StarIcon { id: star; position: "0,26"; size: "340,340"; rotation: -8 }
            }

            Panel {
                id: results
                objectName: "Results"
                size: "720,0"

                ColumnLayout { padding: [40, 92, 40, 44] }

                Ribbon { id: title; size: "620,116"; LayoutElement { ignoreLayout: true } }
                Label { id: rank; objectName: "Rank"; size: "640,104"; fontSize: 84 }
                DarkLabel { id: flaps; objectName: "Flaps"; size: "640,66"; localized: "RESULTS_FLAPS"; fontSize: 54 }
            }

            RectItem {
                id: course
                objectName: "Course"
                size: "800,700"

                AudioSource { clip: "Ui/Winner"; playOnEnable: true }

                Rays { position: "0,130"; color: Theme.sky }
                Confetti { position: "0,130" }
                RectItem {
                    id: courseContent

                    RectItem {
                        anchor: Anchor.Top
                        size: "400,600"
                        scale: "0.68,0.68"

                        CanvasGroup { blocksRaycasts: false }

                        CourseTile { id: courseTile; size: "400,600" }
                    }
                    Panel {
                        anchor: Anchor.Bottom
                        size: "720,216"

                        Ribbon { size: "620,116"; color: Theme.purple; localized: "RESULTS_COURSE_COMPLETE" }
                        Label { id: courseRank; margins: [40, 74, 40, 36]; fontSize: 84 }
                    }
                }
            }

            RectItem {
                id: rewards
                objectName: "Rewards"
                size: "720,116"

                RowLayout { spacing: 64; padding: [24, 12, 0, 0] }

                Reward { id: xp; objectName: "Xp"; icon: "Art/UI/Icons/Xp.svg" }
                Reward { id: bux; objectName: "Bux"; icon: "Art/UI/Icons/Bux.svg" }
            }
        }

        RectItem {
            ScreenSafeAreaConfiner {}

            Pill {
                id: header
                objectName: "Header"
                anchor: Anchor.TopLeft
                margins: 36
                size: "470,100"

                Image { anchor: Anchor.Left; position: "30,0"; size: "68,68"; sprite: "Art/UI/Hud/HoleFlag.svg" }
                Label { id: holeName; margins: [110, 6, 36, 10]; fontSize: 50 }
            }
            HoleMenuButtons {
                id: footer
                objectName: "Footer"
                anchor: Anchor.BottomRight
                margins: 36
                onwardName: "Next"
                localized: "RESULTS_NEXT"
                icon: "Art/UI/Icons/Next.svg"
            }
        }
    }
}
