import Pellowick

RectItem {
    Canvas { sortingOrder: 2 }
    CanvasGroup { alpha: 0; blocksRaycasts: false }
    SkimmoScoreBoardPanel {
        animationType: TarvoUIPanel.Slide
        hiddenPosition: "-700,0"
        scoreboardNodeTemplate: "Hud/StandingsRow"
        playersContainer: rows
        pointsToWinLabel: goal
    }

    RectItem {
        ScreenSafeAreaConfiner {}

        Box {
            anchor: Anchor.TopLeft
            position: "30,-30"
            size: "520,0"
            color: Theme.night
            radius: Theme.radius
            outline: Theme.outline
            shadow: 10

            ColumnLayout { padding: [18, 16, 18, 20]; spacing: 8 }

            Label { id: goal; size: "460,56"; localized: "MATCH_POINTS_TO_WIN"; fontSize: 38; color: Theme.yellow }
            RectItem { id: rows; objectName: "Rows"; size: "484,0"; ColumnLayout { spacing: 6 } }
        }
    }
}
