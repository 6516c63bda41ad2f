import Pellowick
import "../Widgets"

RectItem {
    component Countdown: Pill {
        property alias localized: caption.localized
        readonly property alias timer: dial.timer

        anchor: Anchor.BottomRight
        position: "-40,30"
        size: "480,88"
        color: Theme.blue
        shadow: 8

        Label { id: caption; margins: [32, 4, 124, 8]; fontSize: 42 }
        TimerDial { id: dial; anchor: Anchor.Right; position: "8,0"; size: "116,116" }
    }
    component Corner: RectItem {
        size: "540,150"
    }

    readonly property alias ui: ui

    objectName: "MatchSummary"

    Canvas { sortingOrder: 20 }
    CanvasGroup { alpha: 0 }
    MatchSummaryUi {
        id: ui
        podiumScrollRect: scroll
        podiumSlotTemplate: "MatchSummary/PodiumSlot"
        podiumTemplate: "MatchSummary/Podium"
        confettiParticles: confetti
        topRightCornerTransform: topRight
        pointsToWinParentTransform: pointsToWin
        pointsToWinText: goal
        matchCompleteParentTransform: matchComplete
        bottomRightCornerTransform: bottomRight
        nextHoleParentTransform: nextHole
        nextHoleTimerNode: nextHole.timer
        returningParentTransform: returning
        returningTimerNode: returning.timer
    }

    RectItem {
        id: view
        raycastTarget: true

        ScreenSafeAreaConfiner {}
        ScrollView { id: scroll; content: row; horizontal: true }

        // As wide as the view at least, which centres a short row.
        RectItem {
            id: row
            objectName: "Podiums"
            anchor: Anchor.LeftEdge
            size: "0,0"

            RowLayout { padding: [24, 0, 24, 0] }
            LayoutElement { minSize: Qt.point(view.width, -1) }
        }
    }

    // Above the birds, which are sorted by themselves.
    RectItem {
        Canvas { sortingOrder: 80 }

        RenderItem {
            anchor: Anchor.Top
            size: "10,10"
            zoom: 40

            ParticleSystem {
                id: confetti
                playOnEnable: false
                texture: "Art/World/Particles/Petal.svg"
                rate: 26
                shapeOffset: "0,1"
                shapeSize: "64,1"
                direction: Qt.point(250, 290)
                speed: Qt.point(5, 9)
                sway: 0.8
                lifetime: Qt.point(4, 5.5)
                size: Qt.point(0.6, 1.1)
                rotation: Qt.point(0, 360)
                spin: Qt.point(-300, 300)
                sizeOverLifetime: [1, 1, 1, 1, 0]
                startColors: [Theme.yellow, Theme.red, Theme.green, Theme.sky, Theme.purple, Theme.orange]
            }
        }
        RectItem {
            ScreenSafeAreaConfiner {}

            Corner {
                id: topRight
                anchor: Anchor.TopRight

                Pill {
                    id: pointsToWin
                    objectName: "PointsToWin"
                    anchor: Anchor.TopRight
                    position: "-36,-30"
                    size: "540,92"

                    Label { id: goal; margins: [36, 4, 36, 8]; localized: "MATCH_POINTS_TO_WIN" }
                }
                Pill {
                    id: matchComplete
                    objectName: "MatchComplete"
                    active: false
                    anchor: Anchor.TopRight
                    position: "-36,-30"
                    size: "600,108"
                    color: Theme.orange
                    lip: 10
                    sheen: 0.25

                    Label { margins: [40, 4, 40, 16]; localized: "SUMMARY_MATCH_COMPLETE"; fontSize: Theme.headingSize }
                }
            }
            Corner {
                id: bottomRight
                anchor: Anchor.BottomRight

                Countdown { id: nextHole; objectName: "NextHole"; localized: "SUMMARY_NEXT_HOLE" }
                Countdown { id: returning; objectName: "Returning"; localized: "SUMMARY_RETURNING"; active: false }
            }
        }
    }
}
